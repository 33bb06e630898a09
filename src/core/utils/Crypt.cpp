/*
 * Scrambles each byte by XOR with a repeating key and then adds the previous scrambled byte;
 * receiving subtracts first and then applies the XOR. Key position and last byte carry over
 * between calls, so both ends must process the same bytes in the same order.
 */
#include "core/utils/Crypt.h"

#include "core/constants/ProductSettings.h"

#include <span>
#include <utility>

namespace game {

static_assert(kScramblerKey.size() == 20);

unsigned char Crypt::Stream::nextKeyByte()
{
    position %= kScramblerKey.size();
    return static_cast<unsigned char>(kScramblerKey[position++]);
}

void Crypt::resetOffset()
{
    _send = {};
    _receive = {};
}

void Crypt::EncryptSend(unsigned char* data, unsigned long length)
{
    for (unsigned char& byte : std::span(data, length)) {
        byte = static_cast<unsigned char>((byte ^ _send.nextKeyByte()) + _send.lastScrambled);
        _send.lastScrambled = byte;
    }
}

void Crypt::DecryptRecv(unsigned char* data, unsigned long length)
{
    for (unsigned char& byte : std::span(data, length)) {
        // Saves the scrambled byte before it is overwritten, as the next one needs it.
        const unsigned char previous = std::exchange(_receive.lastScrambled, byte);
        byte = static_cast<unsigned char>((byte - previous) ^ _receive.nextKeyByte());
    }
}

} // namespace game
