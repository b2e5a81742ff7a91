#include "mainwindow/recording/autosave_policy.h"

namespace lmv::mainwindow {

QString TAutosavePolicy::Due(bool recording, const QString& recordFileName,
                             const QString& unsavedRunFile)
{
    if (!unsavedRunFile.isEmpty())
        return unsavedRunFile;
    return recording ? recordFileName : QString();
}

bool TAutosavePolicy::Outcome(const QString& error)
{
    if (error.isEmpty()) {
        failureTold_ = false;
        return false;
    }
    const bool tell = !failureTold_;
    failureTold_ = true;
    return tell;
}

}
