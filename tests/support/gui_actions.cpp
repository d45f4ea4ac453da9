#include "tests/support/gui_actions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace gui_test {

void typeInto(QLineEdit* field, const QString& text) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

void pickFromList(QComboBox* list, int index) {
    QTest::keyClick(list, Qt::Key_Home);
    for (int step = 0; step < index; ++step)
        QTest::keyClick(list, Qt::Key_Down);
}

void pickFromPopup(QComboBox* list, int index) {
    list->showPopup();
    QAbstractItemView* rows = list->view();
    const QModelIndex item = rows->model()->index(index, list->modelColumn());
    rows->scrollTo(item);
    const QPoint centre = rows->visualRect(item).center();
    QTest::mouseMove(rows->viewport(), centre);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

std::string separatorName(const testing::TestParamInfo<const char*>& info) {
    return *info.param == '.' ? "point" : "comma";
}

QString withSeparator(QString number, const char* separator) {
    return number.replace('.', QString::fromUtf8(separator));
}

} // namespace gui_test
