// A new instrument's pages are never laid out under a stored record: the record is left as a
// click on another line leaves it, and shown again, under its own type, by a click on its line.
#include "form1_fixture.h"
#include "instrument_on_line.h"

#include "mainwindow/actions/action.h"
#include "mainwindow/chart/chart_series.h"
#include "mainwindow/widgets/prop_form.h"
#include "store/record_file.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace lmv::test {
namespace {

class Form1DeviceChangeTest : public Form1Test {
protected:
    Form1DeviceChangeTest() { store.SetFilter(store::ShowAllEntries, store.FilterDate()); }

    int Series1Count() { return Named<mainwindow::TChartSeries>(Form(), "Series1").Count(); }
    mainwindow::TPropForm& Props() { return Named<mainwindow::TPropForm>(Form(), "PropForm"); }
    void Reading(int deviceType)
    {
        lmvsim::TMeasurement reading;
        reading.deviceType = deviceType;
        reading.value = 7.0;
        line.Send(reading);
    }

    InstrumentOnLine line{[this]() -> mainwindow::TForm1& { return Form(); }};
};

TEST_F(Form1DeviceChangeTest, AnotherInstrumentLeavesTheStoredRecordAndClickingItShowsItAgain)
{
    model::TBaseRecord titration;
    titration.Mode = 41;
    titration.Title = QStringLiteral("Титрование");
    titration.Channels = {{0, {{1, -200}, {2, -190}, {3, -150}}}};
    Form();
    const QString name = store.SaveNewRecord(titration);
    Form().Actn(QStringLiteral("ShowAllActn")).Execute();
    ClickLine(0);
    ASSERT_EQ(Series1Count(), 3);
    Props().TitleEdit->clear();
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Правка"));
    QCoreApplication::sendEvent(Props().TitleEdit, &typed);

    Reading(3);
    EXPECT_EQ(form->DeviceType(), 3);
    EXPECT_TRUE(form->ShownRecord().FileName().isEmpty());
    EXPECT_EQ(List().currentRow(), -1);
    EXPECT_EQ(Series1Count(), 0) << "the new type's pages are empty";
    EXPECT_TRUE(Props().TitleEdit->text().isEmpty());
    model::TBaseRecord stored;
    store::ReadRecordFile(store.RecordDir() + name, stored);
    EXPECT_EQ(stored.Title, "Правка") << "its edits saved as a click on another line saves them";

    ClickLine(0);
    EXPECT_EQ(form->ShownRecord().FileName(), name);
    EXPECT_EQ(Series1Count(), 3);
    Reading(3);
    EXPECT_EQ(form->DeviceType(), 3) << "showing a record never changes the instrument's type";
    EXPECT_EQ(form->ShownRecord().FileName(), name) << "viewable while the same instrument sends";
    EXPECT_EQ(Series1Count(), 3);
}

}
}
