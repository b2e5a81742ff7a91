// The service pages' requests: each button runs its request through the service object and the
// view's controls are then set from what the service keeps.
#include "mainwindow/service/instrument_service.h"

#include "link/instrument_link.h"
#include "mainwindow/service/service_pages_view.h"
#include "service/calibration_service.h"
#include "service/clock_service.h"
#include "service/instrument_commands.h"
#include "service/notebook_service.h"

namespace lmv::mainwindow {

TInstrumentService::TInstrumentService(TServicePagesView& pages, link::TInstrumentLink& link,
                                       common::Notifier& notifier, common::TDesktop& desktop,
                                       std::function<QDateTime()> pcClock,
                                       std::function<void(const QString&)> showFailure)
    : pages_(pages), link_(link), pcClock_(std::move(pcClock)),
      showFailure_(std::move(showFailure)),
      calibrations_(std::make_unique<service::TCalibrationService>(link, notifier)),
      instrumentClock_(std::make_unique<service::TClockService>(link, notifier)),
      notebook_(std::make_unique<service::TNotebookService>(link, notifier, desktop))
{
}

TInstrumentService::~TInstrumentService() = default;

// Many desktops mute the bell: a request that failed is also told in the status line, with its
// cause (refused, not sent, unanswered, answered wrongly, ...).
void TInstrumentService::TellServiceOutcome(service::TServiceResult result)
{
    const QString text = service::ServiceFailureText(result);
    if (!text.isEmpty())
        showFailure_(text);
}

void TInstrumentService::Button20Click()
{
    const service::TServiceResult result = calibrations_->ReadGeneral(
        pages_.CalibrationKind(), pages_.CalibrationChannel(), pages_.CalibrationNumber());
    TellServiceOutcome(result);
    if (result != service::TServiceResult::Refused)
        pages_.ShowGeneral(calibrations_->General());
}

void TInstrumentService::Button21Click()
{
    const service::TServiceResult result = calibrations_->ReadPhotometer(pages_.PhotometerNumber());
    TellServiceOutcome(result);
    if (result != service::TServiceResult::Refused)
        pages_.ShowPhotometer(calibrations_->Photometer());
}

void TInstrumentService::Button23Click()
{
    const service::TServiceResult result =
        calibrations_->ReadConductometer(pages_.ConductometerRange());
    TellServiceOutcome(result);
    if (result != service::TServiceResult::Refused)
        pages_.ShowConductometer(calibrations_->Conductometer());
}

void TInstrumentService::Button24Click()
{
    TellServiceOutcome(instrumentClock_->SetClock(pcClock_()));
    pages_.ShowPcClock(instrumentClock_->PcText());
}

void TInstrumentService::Button25Click()
{
    TellServiceOutcome(instrumentClock_->GetClock(pcClock_()));
    pages_.ShowPcClock(instrumentClock_->PcText());
    pages_.ShowInstrumentClock(instrumentClock_->InstrumentText());
}

void TInstrumentService::ShowNotebookFields() { pages_.ShowNotebook(notebook_->Fields()); }

void TInstrumentService::Button26Click()
{
    TellServiceOutcome(notebook_->ReadPage(pages_.NotebookPage()));
    ShowNotebookFields();
}

void TInstrumentService::Button28Click()
{
    service::TNotebookService::TDumpView view;
    view.showChooser = [this](int page) { pages_.SetNotebookPage(page); };
    view.showFields = [this] { ShowNotebookFields(); };
    TellServiceOutcome(notebook_->DumpToFile(pages_.NotebookPage(), view));
    ShowNotebookFields();
}

void TInstrumentService::Button27Click()
{
    service::SendNotebookDump(link_, pages_.CorrosionChannel());
}

void TInstrumentService::Button13Click() { service::SendKeyCommand(link_); }

void TInstrumentService::Button14Click()
{
    service::SendReadCommand(link_, pages_.TestReadNumber());
}

}
