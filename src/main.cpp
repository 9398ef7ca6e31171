#include <SDL.h>

int main(int, char**)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("Tavvix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          682, 1024, SDL_WINDOW_RESIZABLE);
    if (!window)
        return 1;
    SDL_Event e;
    bool running = true;
    while (running && SDL_WaitEvent(&e))
        if (e.type == SDL_QUIT)
            running = false;
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
