// A run of raw CD sectors seen as the bytes they carry: each 2352-byte mode 2
// sector holds 2324 bytes of MPEG data after its sync, header and subheader.
#pragma once

#include "disc/ByteSource.h"

#include <array>
#include <cstdint>

namespace kestrava::vcd {

inline constexpr int kRawSectorSize = 2352;
inline constexpr int kPayloadOffset = 24;
inline constexpr int kPayloadSize = 2324;

class RawSectors : public disc::ByteSource {
public:
    RawSectors(std::uint32_t first, std::uint32_t count) : first_(first), count_(count) {}

    int Read(std::uint8_t* buffer, int size) final;
    bool Seek(std::int64_t offset) final;
    std::int64_t Size() const final { return std::int64_t{count_} * kPayloadSize; }

protected:
    // Reads raw sector `sector` (absolute) into `raw`; false on failure.
    virtual bool ReadRaw(std::uint32_t sector, std::uint8_t* raw) = 0;

private:
    std::uint32_t first_;
    std::uint32_t count_;
    std::int64_t position_ = 0;
    std::array<std::uint8_t, kRawSectorSize> raw_{};
    std::int64_t rawIndex_ = -1;   // sector held in raw_, relative to first_
};

}  // namespace kestrava::vcd
