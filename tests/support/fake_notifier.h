#pragma once
// Counts beeps and records message boxes; answers boxes from a queue (Ok when it is empty). A box
// can be held open for a while: it then runs a nested event loop, as a real one does.
#include "common/notifier.h"

#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>

namespace lmv::test {

class FakeNotifier : public common::Notifier {
public:
    void Beep() override { ++beeps; }
    common::BoxAnswer MessageBox(const QString& text, common::BoxIcon icon, common::BoxButtons,
                                 const QString&) override
    {
        boxes << text;
        icons.push_back(icon);
        if (holdBoxMs > 0) {
            QEventLoop open;
            QTimer::singleShot(holdBoxMs, &open, &QEventLoop::quit);
            open.exec();
        }
        if (answers.empty())
            return common::BoxAnswer::Ok;
        const common::BoxAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    int beeps = 0;
    QStringList boxes;
    std::deque<common::BoxIcon> icons;
    std::deque<common::BoxAnswer> answers;
    int holdBoxMs = 0;  // how long each box stays open
};

}
