// The picture side of playback: a window (the converter's player window
// given by its X11 id, or one of our own) and an SDL renderer that shows
// decoded frames. The filter chain has already sized the frames to the
// window. Until the first frame arrives nothing is drawn, so the window keeps
// the colour key its owner painted. Used by the playback thread only.
#pragma once

#include "SdlHandles.h"

#include <cstdint>
#include <optional>

struct AVFrame;

namespace kestrava::play {

class VideoWindow {
public:
    // `foreignWindow`: the X11 window id to draw into; none opens a window of
    // our own of the given size. Throws EngineError when no window can be had.
    VideoWindow(std::optional<std::uint64_t> foreignWindow, int width, int height);

    // Shows a YUV 4:2:0 frame and keeps it for redraws.
    void Show(const AVFrame& frame);
    // Handles pending window events (redraws after exposure). Returns false
    // when the user closed our own window.
    bool Pump();

private:
    void Present();

    SdlSubsystems video_{SDL_INIT_VIDEO, "video output"};
    WindowPtr window_;
    RendererPtr renderer_;
    TexturePtr texture_;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    bool foreign_ = false;
};

}  // namespace kestrava::play
