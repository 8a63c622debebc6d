// The search compares the query's first and last characters at 16 positions at once and checks
// the whole query only where both agree.
#include "textsearch.h"

#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace find {

namespace {

// The bit that tells an ASCII letter's cases apart, or 0 for a character that is no letter.
char16_t caseBit(char16_t c)
{
    return ((c | 0x20) >= u'a' && (c | 0x20) <= u'z') ? 0x20 : 0;
}

bool matchesAt(const char16_t *text, const char16_t *query, qsizetype length)
{
    for (qsizetype k = 0; k < length; ++k)
        if (char16_t(text[k] | caseBit(query[k])) != query[k])
            return false;
    return true;
}

} // namespace

qsizetype indexOfFolded(QStringView text, QStringView query, qsizetype from)
{
    const qsizetype length = query.size();
    if (length == 0 || from < 0 || text.size() - from < length)
        return -1;
    const char16_t *t = text.utf16();
    const char16_t *q = query.utf16();
    const qsizetype lastStart = text.size() - length;
    qsizetype i = from;
#ifdef __SSE2__
    const qsizetype lastChar = length - 1;
    const __m128i firstBit = _mm_set1_epi16(short(caseBit(q[0])));
    const __m128i firstChar = _mm_set1_epi16(short(q[0]));
    const __m128i lastBit = _mm_set1_epi16(short(caseBit(q[lastChar])));
    const __m128i lastCharV = _mm_set1_epi16(short(q[lastChar]));
    const auto candidates = [&](const char16_t *at) {
        const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + lastChar));
        return _mm_and_si128(_mm_cmpeq_epi16(_mm_or_si128(head, firstBit), firstChar),
            _mm_cmpeq_epi16(_mm_or_si128(tail, lastBit), lastCharV));
    };
    for (; i + 15 <= lastStart; i += 16) {
        // Each 16-bit lane is 0 or 0xFFFF; packing them gives one bit per position.
        unsigned mask = unsigned(
            _mm_movemask_epi8(_mm_packs_epi16(candidates(t + i), candidates(t + i + 8))));
        while (mask) {
            const int j = __builtin_ctz(mask);
            mask &= mask - 1;
            if (matchesAt(t + i + j, q, length))
                return i + j;
        }
    }
#endif
    for (; i <= lastStart; ++i)
        if (matchesAt(t + i, q, length))
            return i;
    return -1;
}

} // namespace find
