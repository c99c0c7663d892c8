// Owning wrappers over the FFmpeg handles the pipeline holds. Each type names
// its release function once; pipeline code never frees a handle by hand.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavformat/avformat.h>
}

#include "OwnedHandle.h"

namespace kestrava {

inline void CloseInput(AVFormatContext* context) { avformat_close_input(&context); }

using InputContext = Owned<AVFormatContext, CloseInput>;
// An output context without its I/O, which whoever opened it closes.
using OutputContext = Owned<AVFormatContext, avformat_free_context>;
using CodecContext = PointerOwned<AVCodecContext, avcodec_free_context>;
using Frame = PointerOwned<AVFrame, av_frame_free>;
using Packet = PointerOwned<AVPacket, av_packet_free>;
using FilterGraphHandle = PointerOwned<AVFilterGraph, avfilter_graph_free>;
using FilterInOut = PointerOwned<AVFilterInOut, avfilter_inout_free>;

Frame MakeFrame();
Packet MakePacket();

// Options handed to an FFmpeg open call; whatever the call leaves unused is
// freed with the object.
class Dictionary {
public:
    Dictionary() = default;
    ~Dictionary() { av_dict_free(&entries_); }
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    void Set(const char* key, const char* value) { av_dict_set(&entries_, key, value, 0); }
    void Set(const char* key, long long value) { av_dict_set_int(&entries_, key, value, 0); }
    AVDictionary** Address() { return &entries_; }

private:
    AVDictionary* entries_ = nullptr;
};

// Unreferences a frame or packet when the scope that filled it ends.
struct FrameUnref {
    AVFrame* frame;
    ~FrameUnref() { av_frame_unref(frame); }
};
struct PacketUnref {
    AVPacket* packet;
    ~PacketUnref() { av_packet_unref(packet); }
};

}  // namespace kestrava
