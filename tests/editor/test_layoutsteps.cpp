// Step sizes for laying out the rest of a text, against a model of what Qt's steps cost: a walk
// over every paragraph after the step's start, and the layout of the step's characters.
#include "editor/layoutsteps.h"

#include <algorithm>
#include <gtest/gtest.h>

using editor::LayoutSteps;

// Simulates laying out each text to its end without Qt or a clock: nextStep picks a size, the
// model prices it, and stepTook feeds that time back before the next size is asked for.
TEST(LayoutSteps, TheWalksTakeAboutHalfOfTheTimeAtMostAndNoStepIsLongerThanNeeded)
{
    const struct
    {
        const char *text;
        qsizetype paragraphs;
        qsizetype charactersPerParagraph;
        double walkNanosecondsPerParagraph;
        double layoutNanosecondsPerCharacter;
    } cases[] = {
        {"a note of 3,000 long lines", 3'000, 100, 1'300, 200},
        {"100,000 short paragraphs", 100'000, 26, 1'300, 200},
        {"100,000 lines of 100 characters, slow shaping", 100'000, 100, 1'300, 600},
        {"one paragraph of 5 million characters", 1, 5'000'000, 1'300, 200},
    };
    for (const auto &c : cases) {
        const qsizetype total = c.paragraphs * c.charactersPerParagraph;
        LayoutSteps steps;
        qsizetype done = 0;
        double spent = 0;
        double longestStep = 0;
        int count = 0;
        // A step finishes at least one paragraph, so 100,000 passes are enough even for the cases
        // with that many paragraphs.
        while (done < total && count < 100'000) {
            // Counts the paragraph the step starts in; done is a whole number of paragraphs here,
            // so the division is exact.
            const qsizetype paragraphsAfter = c.paragraphs - done / c.charactersPerParagraph;
            const qsizetype characters = std::min(steps.nextStep(paragraphsAfter), total - done);
            ASSERT_GT(characters, 0) << c.text;
            // Qt lays out whole paragraphs.
            const qsizetype laidOut = std::min(total - done,
                (done + characters + c.charactersPerParagraph - 1) / c.charactersPerParagraph
                        * c.charactersPerParagraph
                    - done);
            const double walk = c.walkNanosecondsPerParagraph * double(paragraphsAfter);
            const double took = walk + c.layoutNanosecondsPerCharacter * double(laidOut);
            // Reports the characters asked for, while the time covers the rounded-up amount; for
            // the single paragraph of 5 million, any step is charged for all of it.
            steps.stepTook(characters, paragraphsAfter, qint64(took));
            spent += took;
            longestStep = std::max(longestStep, took);
            done += laidOut;
            ++count;
        }
        ASSERT_EQ(done, total) << c.text;
        const double layoutAlone = c.layoutNanosecondsPerCharacter * double(total);
        const double firstWalk = c.walkNanosecondsPerParagraph * double(c.paragraphs);
        // For the 3,000 lines, layout alone is 60 ms and the first walk 3.9 ms, so the limit is
        // 139.8 ms.
        EXPECT_LE(spent, 2.2 * layoutAlone + 2 * firstWalk)
            << c.text << ", in " << count << " steps";
        // The last term allows for rounding up, which adds less than one paragraph to a step.
        EXPECT_LE(longestStep,
            2.6 * std::max(firstWalk, double(LayoutSteps::kLeastLayoutNanoseconds))
                + c.layoutNanosecondsPerCharacter * double(c.charactersPerParagraph))
            << c.text;
    }
}
