#pragma once
// What the game and its clip decoder child (vzclipd) say to each other over
// the one socket the child has as its standard input and output. Both ends
// are built together, so the records are raw native structs.
//
//   game -> child: Request, then Request::Size bytes of the clip.
//   child -> game: Header, then Header::Frames times a FrameHeader followed by
//                  Width * Height 32-bit pixels (0xffRRGGBB), row by row.
//
// A clip the child cannot play gets no answer: the child exits and the game
// reads the end of the stream.
#include <cstdint>

namespace vz::clipwire {

constexpr std::uint32_t kRequestMagic = 0x52435a56;  // "VZCR"
constexpr std::uint32_t kHeaderMagic = 0x48435a56;   // "VZCH"

struct Request {
    std::uint32_t Magic = kRequestMagic;
    std::int32_t First = 1;  // 1-based, inclusive
    std::int32_t Last = 0;   // <= 0: to the end
    std::uint32_t Size = 0;  // of the clip bytes that follow
};

struct Header {
    std::uint32_t Magic = kHeaderMagic;
    std::uint32_t Frames = 0;
    double FramesPerSecond = 0;
};

struct FrameHeader {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
};

static_assert(sizeof(Request) == 16 && sizeof(Header) == 16 && sizeof(FrameHeader) == 8);

}  // namespace vz::clipwire
