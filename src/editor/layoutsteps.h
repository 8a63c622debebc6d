// How much text each step covers when the editor lays out itself what Qt has stopped laying out.
// Every such step costs Qt a walk over all the paragraphs after it, besides the layout of the
// step's own text: a step lays out text for as long as that walk takes, and for a few
// milliseconds at least, so that the walks are at most about half of the time and no step waits
// longer than needed.
#pragma once

#include <QtGlobal>

namespace editor {

class LayoutSteps
{
public:
    // The least layout time of a step, leaving the rest of a 60 Hz frame for painting and input.
    static constexpr qint64 kLeastLayoutNanoseconds = 6'000'000;

    // Characters for the next step, with this many paragraphs from its start to the end. The
    // first step is one character: it measures the walk.
    qsizetype nextStep(qsizetype paragraphsAfter) const;
    // What a step of that many characters, with that many paragraphs after its start, took.
    void stepTook(qsizetype characters, qsizetype paragraphsAfter, qint64 nanoseconds);

private:
    double m_walkNanosecondsPerParagraph = -1; // not measured yet
    double m_charactersPerNanosecond = 1.0 / 200;
    // The layout time a step may aim at: from half the walk, doubled after every step, so that
    // a text slower to lay out than foreseen costs no long step before its speed is measured.
    double m_layoutNanosecondsAllowed = double(kLeastLayoutNanoseconds);
};

} // namespace editor
