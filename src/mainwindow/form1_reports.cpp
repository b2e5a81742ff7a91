// The window's side of the reports: the owner made over the pages, the table and the service
// pages it reports, and the report forms made at start.
#include "mainwindow/actions/action.h"
#include "mainwindow/form1.h"
#include "mainwindow/reports/window_reports.h"
#include "mainwindow/service/instrument_service.h"

namespace lmv::mainwindow {

void TForm1::CreateReportForms() { Reports->CreateReportForms(); }

void TForm1::CreateReports()
{
    Reports = std::make_unique<TWindowReports>(TReportParts{
        .desktop = desktop_,
        .channelPages = *ChannelPages,
        .readingsTable = readingsTable_,
        .servicePages = Service->Pages(),
        .showError = [this](const QString& message) { ShowError(message); },
        .automaticScaling = [this] { return Actn(TActionId::FitImageActn).Checked(); }});
}

}
