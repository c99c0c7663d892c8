/*
 * Shows YUV 4:2:0 frames in an SDL window, either one of its own or an existing native window
 * given by its id. The constructor creates the window and a renderer, falling back to the software
 * renderer. Show creates a streaming IYUV texture at the first frame, and again whenever the frame
 * size changes, then uploads the three planes and presents. Pump drains SDL events, repaints on
 * expose or resize, and reports a quit only for a window of its own.
 */
#include "VideoWindow.h"

#include "contract/EngineError.h"

#include <string>

extern "C" {
#include <libavutil/frame.h>
}

namespace kestrava::play {
namespace {

[[noreturn]] void FailSdl(const char* what) { throw EngineError(std::string(what) + ": " + SDL_GetError()); }

}  // namespace

VideoWindow::VideoWindow(std::optional<std::uint64_t> foreignWindow, int width, int height)
    : foreign_(foreignWindow.has_value()) {
    if (foreign_) {
        // The numeric id is handed to SDL_CreateWindowFrom as a native handle pointer.
        window_.reset(SDL_CreateWindowFrom(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(*foreignWindow))));
        if (!window_) FailSdl(("cannot draw into window " + std::to_string(*foreignWindow)).c_str());
    } else {
        window_.reset(SDL_CreateWindow("kestrava", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                       SDL_WINDOW_RESIZABLE));
        if (!window_) FailSdl("cannot open a window");
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    // Falls back to the software renderer when the default one cannot be created.
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) FailSdl("cannot draw into the window");
}

void VideoWindow::Show(const AVFrame& frame) {
    if (!texture_ || textureWidth_ != frame.width || textureHeight_ != frame.height) {
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING,
                                         frame.width, frame.height));
        if (!texture_) FailSdl("cannot make a picture texture");
        textureWidth_ = frame.width;
        textureHeight_ = frame.height;
    }
    // A null rectangle updates the whole texture; each plane is passed with its own stride.
    SDL_UpdateYUVTexture(texture_.get(), nullptr, frame.data[0], frame.linesize[0], frame.data[1], frame.linesize[1],
                         frame.data[2], frame.linesize[2]);
    Present();
}

void VideoWindow::Present() {
    if (!texture_) return;   // nothing shown yet: the colour key stays
    SDL_RenderClear(renderer_.get());
    // Null rectangles stretch the picture over the whole window.
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

bool VideoWindow::Pump() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        // A quit event never closes a foreign window, so only the owner's control file can end
        // playback there.
        if (event.type == SDL_QUIT && !foreign_) open = false;
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            Present();
    }
    return open;
}

}  // namespace kestrava::play
