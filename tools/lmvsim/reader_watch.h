#pragma once
// Tells when a program opens the terminal's device: a run played before that would go to nobody,
// its start and parameters lost to a program that connects a moment later.
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace lmv::lmvsim {

class TReaderWatch : public QObject {
    Q_OBJECT
public:
    // Watches the device from now on; opens made before are not seen.
    explicit TReaderWatch(const QString& devicePath);
    ~TReaderWatch() override;
    TReaderWatch(const TReaderWatch&) = delete;
    TReaderWatch& operator=(const TReaderWatch&) = delete;

    // False when the device cannot be watched: then no opening is ever told.
    bool Watching() const { return descriptor_ >= 0; }

signals:
    void Opened();

private:
    void ReadEvents();

    int descriptor_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}
