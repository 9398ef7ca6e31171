/*
 * Keeps a playback time in seconds and derives the shown texture from it. advanceTime moves the
 * time, wraps or holds it at the end, swaps the texture through showFrame and sends the completion
 * event last, when the clip's state is settled. setCurrentFrame goes the other way, from a frame
 * to its time.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::display {

namespace {
const MovieClip::Frames& checkedFrames(const MovieClip::Frames& frames)
{
    if (frames.empty()) throw std::invalid_argument("A movie clip needs at least one frame");
    return frames;
}
}  // namespace

MovieClip::MovieClip(Frames frames, double fps)
    : Image(checkedFrames(frames).front()), _frames(std::move(frames)), _fps(1)
{
    setFps(fps);
}

bool MovieClip::isComplete() const
{
    return !_loop && _currentTime >= totalTime();
}

void MovieClip::setCurrentFrame(int frame)
{
    frame = std::clamp(frame, 0, numFrames() - 1);
    _currentTime = frame / _fps;
    showFrame(frame);
}

void MovieClip::setFps(double fps)
{
    // The negated test also turns away NaN.
    if (!(fps > 0)) throw std::invalid_argument("A movie clip's frame rate must be positive");
    _currentTime = _currentTime / _fps * fps;
    _fps = fps;
}

void MovieClip::stop()
{
    pause();
    setCurrentFrame(0);
}

void MovieClip::showFrame(int frame)
{
    // The quad keeps its size, so a texture of another size is stretched to it.
    if (frame == _currentFrame) return;
    _currentFrame = frame;
    setTexture(_frames[frame]);
}

void MovieClip::advanceTime(double seconds)
{
    if (!_playing || seconds <= 0) return;
    const double total = totalTime();
    // A finished clip whose loop was switched on since then starts over from zero.
    if (_currentTime >= total) {
        if (!_loop) return;
        _currentTime = 0;
    }
    _currentTime += seconds;
    const bool passedEnd = _currentTime >= total;
    // With 4 frames at 2 fps the total is 2: a time of 2.25 wraps to 0.25, frame 0. Without
    // looping it is held at 2, and the index 4 is capped at 3 below.
    if (passedEnd) _currentTime = _loop ? std::fmod(_currentTime, total) : total;
    showFrame(std::min(int(_currentTime * _fps), numFrames() - 1));
    if (passedEnd) {
        auto keepAlive = weak_from_this().lock();  // a listener may drop the clip
        dispatchEventWith(events::Event::COMPLETE);
    }
}

}  // namespace platform::display
