/*
 * Allocates an empty frame or packet in its owning wrapper and throws through Fail when the
 * library returns null.
 */
#include "AvHandles.h"

#include "contract/EngineError.h"

namespace kestrava {

Frame MakeFrame() {
    Frame frame(av_frame_alloc());
    if (!frame) Fail("out of memory");
    return frame;
}

Packet MakePacket() {
    Packet packet(av_packet_alloc());
    if (!packet) Fail("out of memory");
    return packet;
}

}  // namespace kestrava
