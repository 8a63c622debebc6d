// SecretBytes over libsodium's guarded allocation, which locks its pages and wipes them.
#include "secretbytes.h"

#include <cstring>
#include <new>
#include <sodium.h>
#include <utility>

namespace crypto {

// Keeps each secret in a sodium_malloc() block with a single owner: copying allocates a second
// block, while moving hands the pointer over and leaves the source empty. Size zero goes with a
// null pointer throughout. sodium_init() runs once, in a static local whose initialisation is
// thread-safe.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

SecretBytes::SecretBytes(std::size_t size)
    : m_size(size)
{
    if (size == 0)
        return;
    sodiumReady();
    m_data = static_cast<unsigned char *>(sodium_malloc(size));
    if (!m_data)
        throw std::bad_alloc();
    // sodium_malloc() fills new memory with a non-zero pattern.
    sodium_memzero(m_data, size);
}

SecretBytes::SecretBytes(QByteArrayView bytes)
    : SecretBytes(static_cast<std::size_t>(bytes.size()))
{
    if (m_size)
        std::memcpy(m_data, bytes.data(), m_size);
}

SecretBytes::SecretBytes(const SecretBytes &other)
    : SecretBytes(other.view())
{ }

SecretBytes &SecretBytes::operator=(const SecretBytes &other)
{
    // The copy is made first, so a failed allocation leaves the old secret in place.
    if (this != &other)
        *this = SecretBytes(other);
    return *this;
}

SecretBytes::SecretBytes(SecretBytes &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
{ }

SecretBytes &SecretBytes::operator=(SecretBytes &&other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

SecretBytes::~SecretBytes()
{
    release();
}

bool SecretBytes::operator==(const SecretBytes &other) const
{
    // sodium_memcmp() takes one length for both sides, so the sizes must agree first.
    return m_size == other.m_size
        && (m_size == 0 || sodium_memcmp(m_data, other.m_data, m_size) == 0);
}

void SecretBytes::release()
{
    if (m_data)
        sodium_free(m_data); // wipes before it frees
    m_data = nullptr;
    m_size = 0;
}

} // namespace crypto
