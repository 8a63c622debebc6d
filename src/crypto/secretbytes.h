// SecretBytes: a key or a passphrase in memory of its own that is locked (kept out of swap),
// guarded and wiped when it goes.
#pragma once

#include <QByteArrayView>
#include <cstddef>

namespace crypto {

// Makes libsodium ready; false when it cannot be (no random source). Cheap after the first.
bool sodiumReady();

class SecretBytes
{
public:
    SecretBytes() = default;
    explicit SecretBytes(std::size_t size);
    explicit SecretBytes(QByteArrayView bytes);
    SecretBytes(const SecretBytes &other);
    SecretBytes &operator=(const SecretBytes &other);
    SecretBytes(SecretBytes &&other) noexcept;
    SecretBytes &operator=(SecretBytes &&other) noexcept;
    ~SecretBytes();

    unsigned char *data() { return m_data; }
    const unsigned char *data() const { return m_data; }
    std::size_t size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    QByteArrayView view() const { return {m_data, static_cast<qsizetype>(m_size)}; }
    bool operator==(const SecretBytes &other) const;

private:
    void release();

    unsigned char *m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace crypto
