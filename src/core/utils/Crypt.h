#pragma once

#include "engine/base/Singleton.h"

#include <cstddef>

namespace game {

/// Scrambles an outgoing byte stream and unscrambles an incoming one. It only obscures; it is no encryption.
class Crypt : public engine::Singleton<Crypt> {
public:
    /// Starts both streams anew.
    void resetOffset();

    // Both work in place and continue their stream.
    void EncryptSend(unsigned char* data, unsigned long length);
    void DecryptRecv(unsigned char* data, unsigned long length);

private:
    struct Stream {
        std::size_t position = 0;
        unsigned char lastScrambled = 0;

        unsigned char nextKeyByte();
    };

    Stream _send;
    Stream _receive;
};

} // namespace game
