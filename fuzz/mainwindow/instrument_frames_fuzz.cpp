// Well-formed instrument frames of any payload, as the program takes them: through the link into
// the window's handlers (the measurement router, the titration parameters, the text and result
// frames, the notebook and calibration readers), with a run started and ended by the frames
// themselves; and each frame also through the payload decoders directly. The oracle: nothing
// passes the link; every box is one of the program's own messages (no unexpected error); a value
// that a decoder documents within a range or a table lies in it.
//
// Input: frames of [code byte][length byte][that many payload bytes] to its end; the code byte
// picks one of the received codes (or an unknown one), the frame's L is the payload length + 1.
#include "common/errors.h"
#include "common/notifier.h"
#include "link/frame_codec.h"
#include "link/instrument_link.h"
#include "link/message_catalogue.h"
#include "link/photometer_units.h"
#include "mainwindow/form1.h"
#include "mainwindow/measurement/measurement_reading.h"
#include "mainwindow/measurement/text_frames.h"
#include "mainwindow/measurement/titration_params.h"
#include "service/calibration_point.h"
#include "service/instrument_clock.h"
#include "service/notebook_page.h"
#include "store/record_folder.h"
#include "support/fake_desktop.h"

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

using namespace lmv;

namespace {

// Answers every box with its first button; a box of an unexpected error ends the run.
class CheckingNotifier : public common::Notifier {
public:
    void Beep() override {}
    common::BoxAnswer MessageBox(const QString& text, common::BoxIcon, common::BoxButtons,
                                 const QString&) override
    {
        if (text.startsWith(QStringLiteral("Непредвиденная ошибка программы")))
            std::abort();
        return common::BoxAnswer::Ok;
    }
};

const uint8_t Codes[] = {link::MeasurementFrame,
                         link::NotebookPageFrame,
                         link::SoilAnalysisFrame,
                         link::ReplicateResultFrame,
                         link::CalibrationPointFrame,
                         link::GetClockFrame,
                         link::SetClockFrame,
                         link::StopFrame,
                         link::StartFrame,
                         link::TitrationParamsFrame,
                         link::TextFrame,
                         0xE0};

link::TRxFrame FrameOf(const std::vector<uint8_t>& bytes)
{
    link::TRxFrame frame;
    std::copy(bytes.begin(), bytes.end(), frame.bytes.begin());
    frame.length = bytes[1];
    return frame;
}

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// Runs a decoder; a refusal must be the program's own error.
template <typename Decode> void Decoding(Decode decode)
{
    try {
        decode();
    } catch (const common::Error&) {
    }
}

void CheckDecoders(const link::TRxFrame& frame)
{
    const int length = frame.length;
    Decoding([&] {
        const mainwindow::TMeasurementReading reading = mainwindow::DecodeMeasurement(frame);
        Require(reading.DecimalsIndex() >= 0 && reading.DecimalsIndex() <= 7);
        Require(reading.UnitIndex() >= 0 && reading.UnitIndex() <= 31);
        Require(reading.label.size() == 4);
    });
    Decoding([&] { Require(mainwindow::DecodeTitrationParams(frame).Ion.size() == 5); });
    Decoding([&] { Require(mainwindow::TextFrameText(frame).size() == std::max(length - 2, 0)); });
    Decoding([&] {
        const service::TNotebookFields page = service::DecodeNotebookPage(frame);
        Require(std::find(link::PhotometerUnits.begin(), link::PhotometerUnits.end(), page.unit) !=
                link::PhotometerUnits.end());
    });
    Decoding([&] {
        const service::TCalibrationPoint point = service::DecodeCalibrationPoint(frame);
        Require(point.text.has_value() == (point.pointIndex <= 1));
        Require(point.coefficients.has_value() == (point.pointIndex == 0));
    });
    Decoding([&] {
        const service::TClockTime time = service::DecodeClockAnswer(frame);
        Require(time.year >= 2000 && time.year <= 2255);
    });
}

struct TProgram {
    QTemporaryDir documents;
    CheckingNotifier notifier;
    store::TRecordStore store{notifier, documents.path(),
                              [] { return QDateTime::currentDateTime(); }};
    test::FakeDesktop desktop;
    mainwindow::TForm1 form{notifier, store, desktop, Options()};

    static mainwindow::TForm1Options Options()
    {
        mainwindow::TForm1Options options;
        options.listPorts = [] { return QList<mainwindow::TListedPort>{}; };
        return options;
    }
};

}

// The font configuration library keeps a little of what the window's first font lookup allocates.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "instrument_frames_fuzz";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the window outlives every input, and Qt is not torn down after main.
    static QApplication* const app = new QApplication(argc, argv);
    static TProgram* const program = new TProgram;
    (void)offscreen;
    (void)app;

    std::vector<uint8_t> chunk;
    for (size_t at = 0; at + 2 <= size;) {
        const uint8_t code = Codes[data[at] % std::size(Codes)];
        const size_t length = std::min<size_t>({data[at + 1], size - at - 2, 254});
        const std::vector<uint8_t> frame =
            link::EncodeFrame(code, std::span<const uint8_t>(data + at + 2, length));
        CheckDecoders(FrameOf(frame));
        chunk.insert(chunk.end(), frame.begin(), frame.end());
        at += 2 + length;
    }
    try {
        program->form.Link().ReceiveData(chunk.data(), int(chunk.size()));
    } catch (...) {
        std::abort();
    }
    return 0;
}
