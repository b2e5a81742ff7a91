// The window's side of the connection: the owner made over the tool bar's port chooser and lamp,
// and a run of an earlier connection ended when the port opens anew.
#include "mainwindow/client_area_view.h"
#include "mainwindow/connection/window_connection.h"
#include "mainwindow/form1.h"
#include "mainwindow/window_recording.h"

namespace lmv::mainwindow {

void TForm1::CreateConnection()
{
    Connection = std::make_unique<TWindowConnection>(
        TConnectionParts{.link = *link_,
                         .notifier = notifier_,
                         .toolBars = *ToolBars,
                         .clientArea = *ClientArea,
                         .channelPages = *ChannelPages,
                         .listPorts = options_.listPorts,
                         .statusText = [this] { return statusText_; },
                         .statusPanel = TClientAreaView::StatusPanel});
    connect(Connection.get(), &TWindowConnection::PortOpened, this,
            [this] { LiveRecording->EndRunOfEarlierConnection(); });
}

}
