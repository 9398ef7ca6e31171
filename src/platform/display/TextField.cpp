/*
 * Turns text into a bitmap through SDL_ttf and shows it as one child image. Setters only mark the
 * field dirty; redraw does the work when textBounds or render next needs the result, replacing the
 * old image and its texture. Opened fonts are shared by all fields through one cache. Bounds and
 * hit tests use the box and need no layout.
 */
#include "platform/display/TextField.h"

#include "platform/textures/GpuContext.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <map>
#include <utility>

namespace platform::display {

namespace {

const char* const REGULAR_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Opened fonts by face and pixel size, closed when the process ends.
class FontCache {
public:
    ~FontCache()
    {
        // Fonts must be closed while the library is still running.
        for (auto& [key, font] : _fonts)
            if (font) TTF_CloseFont(font);
        if (_ownsLibrary) TTF_Quit();
    }

    TTF_Font* get(bool bold, int size)
    {
        if (size < 1 || !ready()) return nullptr;
        // A failed open leaves null in the map, and the next request for that face and size tries
        // again.
        auto& font = _fonts[{bold, size}];
        if (!font) font = TTF_OpenFont(bold ? BOLD_FONT : REGULAR_FONT, size);
        return font;
    }

private:
    bool ready()
    {
        // Only a library started here is shut down by the destructor; one started elsewhere is
        // left running.
        if (!TTF_WasInit()) _ownsLibrary = TTF_Init() == 0;
        return TTF_WasInit();
    }

    std::map<std::pair<bool, int>, TTF_Font*> _fonts;
    bool _ownsLibrary = false;
};

TTF_Font* fontFor(bool bold, int size)
{
    static FontCache cache;
    return cache.get(bold, size);
}

SDL_Surface* renderLines(TTF_Font* font, const std::string& text, uint32_t color, int wrapWidth, int align)
{
    TTF_SetFontWrappedAlign(font, align);
    const SDL_Color fg{Uint8(color >> 16), Uint8(color >> 8), Uint8(color), 255};
    // A width of 0 would make SDL_ttf break at newlines only, hence the minimum of 1.
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), fg, Uint32(std::max(wrapWidth, 1)));
}

textures::BitmapData toBitmap(SDL_Surface* surface)
{
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    textures::BitmapData data{rgba->w, rgba->h, std::vector<uint8_t>(size_t(rgba->w) * rgba->h * 4)};
    // Rows are copied one by one because a surface's pitch may exceed width times 4, while the
    // bitmap is packed tight.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&data.pixels[size_t(y) * rgba->w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return data;
}

}  // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     uint32_t color, bool bold)
    : _text(std::move(text)),
      _fontName(std::move(fontName)),
      _fontSize(fontSize),
      _color(color & 0xFFFFFF),
      _bold(bold),
      _fieldWidth(width),
      _fieldHeight(height)
{}

base::Rectangle TextField::textBounds()
{
    if (_dirty) redraw();
    return _textBounds;
}

void TextField::setText(std::string value)
{
    // Only this setter compares, so setting the same text on every frame costs no new layout.
    if (value != _text) {
        _text = std::move(value);
        markDirty();
    }
}

void TextField::setFontName(std::string value)
{
    _fontName = std::move(value);
    markDirty();
}

void TextField::setFontSize(double value)
{
    _fontSize = value;
    markDirty();
}

void TextField::setColor(uint32_t value)
{
    _color = value & 0xFFFFFF;
    markDirty();
}

void TextField::setBold(bool value)
{
    _bold = value;
    markDirty();
}

void TextField::setHAlign(std::string value)
{
    _hAlign = std::move(value);
    markDirty();
}

void TextField::setVAlign(std::string value)
{
    _vAlign = std::move(value);
    markDirty();
}

void TextField::setAutoScale(bool value)
{
    _autoScale = value;
    markDirty();
}

void TextField::setFieldSize(double width, double height)
{
    _fieldWidth = width;
    _fieldHeight = height;
    markDirty();
}

void TextField::redraw()
{
    // Cleared first: an empty text or a font that fails to open is not tried again until the next
    // change.
    _dirty = false;
    if (_image) {
        removeChild(_image.get());
        _image->texture()->dispose();
        _image.reset();
    }
    _textBounds = {};
    if (_text.empty()) return;

    const int align = _hAlign == "right"  ? TTF_WRAPPED_ALIGN_RIGHT
                      : _hAlign == "left" ? TTF_WRAPPED_ALIGN_LEFT
                                          : TTF_WRAPPED_ALIGN_CENTER;
    const int wrapWidth = int(_fieldWidth);
    // A size of 12.5 becomes 13, and 0.3 becomes 1, the smallest size the cache accepts.
    int size = std::max(1, int(std::lround(_fontSize)));
    SDL_Surface* surface = nullptr;
    for (;;) {
        TTF_Font* font = fontFor(_bold, size);
        if (!font) return;
        surface = renderLines(font, _text, _color, wrapWidth, align);
        if (!surface) return;
        const bool fits = surface->w <= _fieldWidth && surface->h <= _fieldHeight;
        // Without auto scale the first size stands even if it overflows. With it the size drops by
        // one a round and stops at 1, fitting or not.
        if (!_autoScale || fits || size == 1) break;
        SDL_FreeSurface(surface);
        --size;
    }

    const double w = surface->w, h = surface->h;
    // In a box 100 wide, text 60 wide starts at 20 when centred and at 40 on the right; centred
    // text 120 wide starts at -10.
    const double x = _hAlign == "left" ? 0 : _hAlign == "right" ? _fieldWidth - w : (_fieldWidth - w) / 2;
    const double y = _vAlign == "top" ? 0 : _vAlign == "bottom" ? _fieldHeight - h : (_fieldHeight - h) / 2;
    _textBounds = {x, y, w, h};
    // Without a current context the bounds are still measured, but no texture is made.
    if (textures::GpuContext::current()) {
        _image = std::make_shared<Image>(textures::Texture::fromBitmapData(toBitmap(surface), false));
        _image->setPosition(x, y);
        _image->setTouchable(false);
        addChild(_image);
    }
    SDL_FreeSurface(surface);
}

base::Rectangle TextField::getBounds(const DisplayObject* targetSpace)
{
    return boundsOfLocalRect(targetSpace, {0, 0, _fieldWidth, _fieldHeight});
}

DisplayObject* TextField::hitTest(const base::Point& local, bool forTouch)
{
    // The children are not asked, so the whole box takes the hit and not just the text's image.
    return hitTestLocalRect(local, forTouch, {0, 0, _fieldWidth, _fieldHeight});
}

void TextField::render(render::RenderSupport& support, double parentAlpha)
{
    if (_dirty) redraw();
    DisplayObjectContainer::render(support, parentAlpha);
}

void TextField::dispose()
{
    if (_image) _image->texture()->dispose();
    DisplayObjectContainer::dispose();
}

}  // namespace platform::display
