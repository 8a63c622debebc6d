// Runs one step of a sequence whose steps stand alone: a step that fails is skipped
// silently and the sequence goes on.
#pragma once

#include <exception>

namespace mainwindow {

template<typename Step> void standAlone(Step &&step) noexcept
{
    try {
        step();
    } catch (...) {
        // A failing step is skipped without a message; the next one runs.
    }
}

} // namespace mainwindow
