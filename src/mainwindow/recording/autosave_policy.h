#pragma once
// When the 10-second tick saves the live record, and which failures are told. A failed save
// never stops the next tick from trying again; a run of failures is told once. A stop whose
// final save failed leaves its file unsaved in the store, and the ticks retry it, so the points
// since the last autosave are not lost.
#include <QString>

namespace lmv::mainwindow {

class TAutosavePolicy {
public:
    // The file a tick saves: the unsaved run's first, else the live record's file while
    // recording; '' when nothing is due.
    static QString Due(bool recording, const QString& recordFileName,
                       const QString& unsavedRunFile);

    // A new run: the previous run's failures forgotten.
    void RunStarted() { failureTold_ = false; }
    // The stop's final save failed and was shown.
    void FinalSaveFailed() { failureTold_ = true; }
    // The outcome of a save; error '' = saved. True when the error is to be shown: the first of
    // a run of failures.
    bool Outcome(const QString& error);

private:
    bool failureTold_ = false;
};

}
