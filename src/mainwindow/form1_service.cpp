// The window's side of the service pages: the owner made over the pages' controls, each button
// wired to its request.
#include "mainwindow/channel_pages_view.h"
#include "mainwindow/client_area_view.h"
#include "mainwindow/connection/window_connection.h"
#include "mainwindow/form1.h"
#include "mainwindow/reports/window_reports.h"
#include "mainwindow/service/instrument_service.h"
#include "mainwindow/service/service_pages_view.h"
#include "mainwindow/table_page_view.h"
#include "mainwindow/titration_params_view.h"

#include <QGroupBox>

namespace lmv::mainwindow {

namespace {

const std::pair<const char*, void (TInstrumentService::*)()> ServiceButtons[] = {
    {"Button20", &TInstrumentService::Button20Click},
    {"Button21", &TInstrumentService::Button21Click},
    {"Button23", &TInstrumentService::Button23Click},
    {"Button24", &TInstrumentService::Button24Click},
    {"Button25", &TInstrumentService::Button25Click},
    {"Button26", &TInstrumentService::Button26Click},
    {"Button27", &TInstrumentService::Button27Click},
    {"Button28", &TInstrumentService::Button28Click},
    {"Button13", &TInstrumentService::Button13Click},
    {"Button14", &TInstrumentService::Button14Click},
};

}

// The service pages, their requests and the page "Нолдирон".
void TForm1::CreateServicePages()
{
    auto* pages =
        new TServicePagesView({.calibrationPage = &ChannelPages->Page(CalibrationPage),
                               .photometerPage = &ChannelPages->Page(PhotometerPage),
                               .conductometerPage = &ChannelPages->Page(ConductometerPage),
                               .corrosionBox = &ReadingsPage->CorrosionBox(),
                               .testPanel = &ClientArea->TestPanel()},
                              this, this);
    Service = std::make_unique<TInstrumentService>(
        *pages, *link_, notifier_, desktop_,
        [clock = options_.pcClock] { return clock ? clock() : QDateTime::currentDateTime(); },
        [this](const QString& text) { Connection->ShowFailureHeld(text); });
    TitrationParams = new TTitrationParamsView(&ChannelPages->Page(TitratorPage), this);
    // The cause of the last failed request is told until the next request starts.
    for (const auto& [button, handler] : ServiceButtons)
        Service->Pages().OnClicked(QString::fromLatin1(button), [this, handler = handler] {
            Connection->ReleaseHeldFailure();
            RunReportingErrors([&] { (Service.get()->*handler)(); });
        });
    Service->Pages().OnClicked(QStringLiteral("Button22"), [this] {
        RunReportingErrors([this] { Reports->Button22Click(); });
    });
}

}
