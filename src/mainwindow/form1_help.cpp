// The window's side of help and the About box: the owner made over the window's charts and tool
// bars, which follows F1 and the mouse.
#include "mainwindow/channel_pages_view.h"
#include "mainwindow/connection/window_connection.h"
#include "mainwindow/form1.h"
#include "mainwindow/help/window_help.h"
#include "mainwindow/main_tool_bar_view.h"

#include <QCoreApplication>

namespace lmv::mainwindow {

// The window's own help, made once its controls exist.
void TForm1::CreateHelp()
{
    Help = new TWindowHelp(
        {.window = *this,
         .charts = {&ChannelPages->Chart(0), &ChannelPages->Chart(1), &ChannelPages->Chart(2),
                    &ChannelPages->Chart(3), &ChannelPages->Chart(4), &ChannelPages->Chart(6),
                    &ChannelPages->Chart(8)},
         .toolBars = {&ToolBars->MainBar(), &ToolBars->CurveBar()}},
        actions_, notifier_, desktop_,
        QCoreApplication::applicationDirPath() + QStringLiteral("/help/Lmv2pr.chm"),
        {.show = [this](const QString& text) { Connection->ShowFailureHeld(text); },
         .release = [this] { Connection->ReleaseHeldFailure(); }});
}

}
