// Step sizes for laying out the rest of a text.
#include "layoutsteps.h"

#include <algorithm>

namespace editor {

qsizetype LayoutSteps::nextStep(qsizetype paragraphsAfter) const
{
    if (m_walkNanosecondsPerParagraph < 0)
        return 1;
    const double walk = m_walkNanosecondsPerParagraph * double(paragraphsAfter);
    const double layout
        = std::min(std::max(double(kLeastLayoutNanoseconds), walk), m_layoutNanosecondsAllowed);
    return qsizetype(std::clamp(layout * m_charactersPerNanosecond, 1'000.0, 100'000'000.0));
}

void LayoutSteps::stepTook(qsizetype characters, qsizetype paragraphsAfter, qint64 nanoseconds)
{
    const double took = double(std::max<qint64>(nanoseconds, 1));
    if (m_walkNanosecondsPerParagraph < 0) {
        m_walkNanosecondsPerParagraph = took / double(std::max<qsizetype>(paragraphsAfter, 1));
        m_layoutNanosecondsAllowed = std::max(double(kLeastLayoutNanoseconds), took / 2);
        return;
    }
    // What the walk did not take went into the layout; a step that took less than its walk was
    // foreseen to (a quieter moment of the machine) still counts a tenth of its time as layout.
    const double walk = m_walkNanosecondsPerParagraph * double(paragraphsAfter);
    const double layout = std::max(took - walk, took / 10);
    m_charactersPerNanosecond = double(std::max<qsizetype>(characters, 1)) / layout;
    m_layoutNanosecondsAllowed *= 2;
}

} // namespace editor
