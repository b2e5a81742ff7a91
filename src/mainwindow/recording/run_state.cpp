#include "mainwindow/recording/run_state.h"

#include "store/store_errors.h"

#include "mainwindow/rules/device_types.h"

namespace lmv::mainwindow {

TRecordActionLook RecordActionLook(bool recording)
{
    if (recording)
        return {QStringLiteral("Стоп"), QStringLiteral("Остановить сбор данных"),
                QStringLiteral("media-playback-stop")};
    return {QStringLiteral("Запись"), QStringLiteral("Начать регистрацию данных"),
            QStringLiteral("media-record")};
}

bool StopAsksFirst(int deviceType, bool stopByInstrument)
{
    return deviceType == dtTitrator && !stopByInstrument;
}

void TRunState::Start()
{
    recording_ = true;
    ++run_;
    unknownChannelTold_ = false;
}

void TRunState::CancelStart()
{
    recording_ = false;
    --run_;
}

bool TRunState::FirstUnknownChannel()
{
    if (unknownChannelTold_)
        return false;
    unknownChannelTold_ = true;
    return true;
}

QString RunEndedText(const QString& why)
{
    return QStringLiteral("Запись остановлена: %1").arg(why);
}

QString RunEndedByReconnectText() { return QStringLiteral("новое подключение"); }

QString RecordFullReason() { return QStringLiteral("файл записи полон"); }

QString RecordFullText(const QString& path)
{
    return QStringLiteral("Файл записи \"%1\" достиг предельного размера (%2 байт): регистрация "
                          "закончена. Следующий старт прибора начнёт новую запись.")
        .arg(path)
        .arg(store::MaxStoreFileSize);
}

}
