#pragma once

#include "platform/animation/Animatable.h"
#include "platform/display/Image.h"

#include <vector>

namespace platform::display {

// An image that shows a list of textures one after another at a frame rate, advanced by a
// juggler. It sends "complete" each time it passes its last frame; a clip that does not loop then
// stays on that frame and reports itself complete, so its juggler lets it go.
class MovieClip : public Image, public animation::Animatable {
public:
    using Frames = std::vector<TexturePtr>;

    // Throws std::invalid_argument for an empty list or a rate that is not positive.
    MovieClip(Frames frames, double fps = 12);

    int numFrames() const { return int(_frames.size()); }
    int currentFrame() const { return _currentFrame; }
    double fps() const { return _fps; }
    bool loop() const { return _loop; }
    bool isPlaying() const { return _playing; }
    double totalTime() const { return numFrames() / _fps; }
    double currentTime() const { return _currentTime; }
    bool isComplete() const override;

    void setCurrentFrame(int frame);
    void setFps(double fps);
    void setLoop(bool value) { _loop = value; }
    void play() { _playing = true; }
    void pause() { _playing = false; }
    // Pauses and goes back to the first frame.
    void stop();

    void advanceTime(double seconds) override;

private:
    void showFrame(int frame);

    Frames _frames;
    double _fps;
    double _currentTime = 0;
    int _currentFrame = 0;
    bool _loop = true;
    bool _playing = true;
};

}  // namespace platform::display
