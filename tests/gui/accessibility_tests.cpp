// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the twelve windows, through Qt's accessibility interface.
#include "app/Unit1.h"
#include "app/Unit5.h"
#include "app/Unit6.h"
#include "app/Unit7.h"
#include "app/forms.h"
#include "chart/chart.h"
#include "output/Unit12.h"
#include "output/Unit4.h"
#include "shell/shell_folders.h"
#include "tests/support/gui_actions.h"
#include "tests/support/modal.h"
#include "toolkit/accessibility.h"
#include "toolkit/completing_combo_box.h"
#include "toolkit/guard.h"
#include "toolkit/up_down.h"
#include "windows/calculation/Unit2.h"
#include "windows/calculation/Unit3.h"
#include "windows/calculation/Unit8.h"
#include "windows/parameter/Unit10.h"
#include "windows/parameter/Unit11.h"
#include "windows/parameter/Unit9.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using gui_test::ModalWatcher;
using toolkit::lastAnnouncement;

// The controls a user acts on, which a screen reader must be able to name.
bool isControl(QAccessible::Role role) {
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
        return true;
    default:
        return false;
    }
}

// The name a screen reader announces. A drop-down list without an edit part and a result label
// are related to the caption that labels them, and a reader reads that caption as their name.
QString spokenName(QAccessibleInterface* node) {
    const auto* list = qobject_cast<const QComboBox*>(node->object());
    if ((list != nullptr && !list->isEditable()) || node->role() == QAccessible::StaticText) {
        QStringList captions;
        for (const auto& [label, relation] : node->relations(QAccessible::Label))
            captions << toolkit::nameFromCaption(label->text(QAccessible::Name));
        if (!captions.isEmpty())
            return captions.join(' ');
    }
    return node->text(QAccessible::Name);
}

// Every node below `root`, depth first.
std::vector<QAccessibleInterface*> treeOf(QAccessibleInterface* root) {
    std::vector<QAccessibleInterface*> nodes{root};
    for (std::size_t next = 0; next < nodes.size(); ++next)
        for (int index = 0; index < nodes[next]->childCount(); ++index)
            if (QAccessibleInterface* child = nodes[next]->child(index))
                nodes.push_back(child);
    return nodes;
}

std::vector<QAccessibleInterface*> treeOf(QWidget* window) {
    return treeOf(QAccessible::queryAccessibleInterface(window));
}

// Where a node stands, for a failure message: its class and the classes above it.
std::string placeOf(QAccessibleInterface* node) {
    QStringList classes;
    for (QAccessibleInterface* up = node; up != nullptr; up = up->parent())
        classes.prepend(up->object() != nullptr ? up->object()->metaObject()->className() : "?");
    return classes.join(" / ").toStdString();
}

// Every window with every control shown, the save dialog with all its name fields armed.
struct Session {
    Session()
        : forms(toolkit::NumberText(",")) {
        for (QWidget* window : forms.creationOrder())
            window->show();
        forms.Form9->BitBtn1->show();
        forms.Form10->BitBtn1->show();
        forms.Form11->BitBtn1->show();
        for (QLineEdit* field :
             {forms.Form12->Edit1, forms.Form12->Edit2, forms.Form12->Edit3, forms.Form12->Edit4,
              forms.Form12->Edit5, forms.Form12->Edit6, forms.Form12->Edit7})
            field->show();
    }
    ~Session() {
        for (QWidget* window : forms.creationOrder())
            window->hide();
    }

    Forms forms;
};

TEST(Accessibility, EveryControlOfEveryWindowHasAName) {
    Session session;
    for (QWidget* window : session.forms.creationOrder()) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_FALSE(spokenName(QAccessible::queryAccessibleInterface(window)).trimmed().isEmpty());
        for (QAccessibleInterface* node : treeOf(window)) {
            if (isControl(node->role())) {
                EXPECT_FALSE(spokenName(node).isEmpty()) << placeOf(node);
            }
        }
    }
}

// Pictures reach a screen reader only with a description; the others are decoration.
TEST(Accessibility, OnlyDescribedPicturesAreShown) {
    Session session;
    const Forms& forms = session.forms;
    // In the order the windows are created.
    const std::vector<QObject*> described{forms.Form2->Image3, forms.Form3->Image3,
                                          forms.Form7->Image2, forms.Form8->Image3,
                                          forms.Form8->Image4};
    std::vector<QObject*> shown;
    for (QWidget* window : forms.creationOrder()) {
        for (QAccessibleInterface* node : treeOf(window)) {
            if (node->role() != QAccessible::Graphic)
                continue;
            shown.push_back(node->object());
            EXPECT_FALSE(node->text(QAccessible::Description).isEmpty()) << placeOf(node);
        }
    }
    EXPECT_EQ(shown, described);
}

struct NameCase {
    std::string name;
    std::function<QWidget*(const Forms&)> control;
    QAccessible::Role role;
    QString expectName;
    QString expectDescription = {};
    std::optional<QString> expectValue = std::nullopt;
};

std::string nameOf(const testing::TestParamInfo<NameCase>& info) {
    return info.param.name;
}

class Names : public testing::TestWithParam<NameCase> {};

TEST_P(Names, AreReadAsTheCaptionsBesideTheControls) {
    const NameCase& row = GetParam();
    Session session;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(row.control(session.forms));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), row.role);
    EXPECT_EQ(spokenName(node), row.expectName);
    EXPECT_EQ(node->text(QAccessible::Description), row.expectDescription);
    if (row.expectValue) {
        EXPECT_EQ(node->text(QAccessible::Value), *row.expectValue);
    }
}

using Role = QAccessible::Role;

const NameCase nameCases[] = {
    {.name = "main_task_list",
     .control = [](const Forms& f) { return f.Form1->ComboBox1; },
     .role = Role::ComboBox,
     .expectName = "Вид аттенюатора"},
    {.name = "main_inverse_task_reads_its_three_lines",
     .control = [](const Forms& f) { return f.Form1->RadioButton2; },
     .role = Role::RadioButton,
     .expectName =
         "Расчет параметров оптического соединителя для заданного коэффициента затухания"},
    {.name = "main_direct_task",
     .control = [](const Forms& f) { return f.Form1->RadioButton1; },
     .role = Role::RadioButton,
     .expectName = "Расчет коэффициента затухания"},
    {.name = "notice_reads_its_message",
     .control = [](const Forms& f) { return f.Form5.get(); },
     .role = Role::Dialog,
     .expectName = "Выберите вид волокна !"},
    {.name = "about_author",
     .control = [](const Forms& f) { return f.Form7->Label3; },
     .role = Role::StaticText,
     .expectName = "Автор"},
    {.name = "about_inscription",
     .control = [](const Forms& f) { return f.Form7->Image2; },
     .role = Role::Graphic,
     .expectName = "",
     .expectDescription = "Версия 1.0 © 2026"},
    {.name = "radial_radius_with_its_unit",
     .control = [](const Forms& f) { return f.Form2->Edit1; },
     .role = Role::EditableText,
     .expectName = "Радиус сердцевины",
     .expectDescription = "мкм",
     .expectValue = "3"},
    {.name = "radial_radius_spin_button_steps_the_field",
     .control = [](const Forms& f) { return f.Form2->UpDown1; },
     .role = Role::SpinBox,
     .expectName = "Радиус сердцевины",
     .expectDescription = "мкм",
     .expectValue = "3"},
    {.name = "radial_offset",
     .control = [](const Forms& f) { return f.Form2->Edit2; },
     .role = Role::EditableText,
     .expectName = "Смещение",
     .expectDescription = "мкм",
     .expectValue = "0"},
    {.name = "radial_kind_list",
     .control = [](const Forms& f) { return f.Form2->ComboBox1; },
     .role = Role::ComboBox,
     .expectName = "Вид волокна"},
    {.name = "radial_coefficient_without_its_equals_sign",
     .control = [](const Forms& f) { return f.Form2->Label3; },
     .role = Role::StaticText,
     .expectName = "k"},
    {.name = "radial_efficiency",
     .control = [](const Forms& f) { return f.Form2->Label9; },
     .role = Role::StaticText,
     .expectName = "Коэффициент эффективности совмещения"},
    {.name = "radial_attenuation_with_its_unit",
     .control = [](const Forms& f) { return f.Form2->Label11; },
     .role = Role::StaticText,
     .expectName = "Затухание",
     .expectDescription = "дБ"},
    {.name = "radial_drawing_by_its_legend",
     .control = [](const Forms& f) { return f.Form2->Image3; },
     .role = Role::Graphic,
     .expectName = "",
     .expectDescription = "a — радиус сердцевины, x — смещение"},
    {.name = "radial_calculate_button",
     .control = [](const Forms& f) { return f.Form2->Button1; },
     .role = Role::Button,
     .expectName = "Просчитать"},
    {.name = "gap_gap_field",
     .control = [](const Forms& f) { return f.Form3->Edit3; },
     .role = Role::EditableText,
     .expectName = "Расстояние между торцами волоконных световодов",
     .expectDescription = "мкм",
     .expectValue = "0"},
    {.name = "gap_cladding_index",
     .control = [](const Forms& f) { return f.Form3->Edit5; },
     .role = Role::EditableText,
     .expectName = "Показатель преломления оболочки",
     .expectValue = "1"},
    {.name = "gap_cladding_index_spin_button",
     .control = [](const Forms& f) { return f.Form3->UpDown5; },
     .role = Role::SpinBox,
     .expectName = "Показатель преломления оболочки",
     .expectValue = "1"},
    {.name = "gap_attenuation",
     .control = [](const Forms& f) { return f.Form3->Label7; },
     .role = Role::StaticText,
     .expectName = "Затухание",
     .expectDescription = "дБ"},
    {.name = "gap_drawing_by_its_legend",
     .control = [](const Forms& f) { return f.Form3->Image3; },
     .role = Role::Graphic,
     .expectName = "",
     .expectDescription =
         "a — радиус сердцевины, z — расстояние между торцами волоконных световодов"},
    {.name = "tilt_angle",
     .control = [](const Forms& f) { return f.Form8->Edit1; },
     .role = Role::EditableText,
     .expectName = "Угол рассогласования",
     .expectValue = "0"},
    {.name = "tilt_losses_without_their_equals_sign",
     .control = [](const Forms& f) { return f.Form8->Label4; },
     .role = Role::StaticText,
     .expectName = "Потери",
     .expectDescription = "дБ"},
    {.name = "tilt_drawing_by_the_glyph_and_its_legend",
     .control = [](const Forms& f) { return f.Form8->Image3; },
     .role = Role::Graphic,
     .expectName = "",
     .expectDescription = "θ — угол рассогласования"},
    {.name = "radial_parameter_attenuation",
     .control = [](const Forms& f) { return f.Form9->Edit1; },
     .role = Role::EditableText,
     .expectName = "Затухание",
     .expectDescription = "дБ",
     .expectValue = "1"},
    {.name = "radial_parameter_radius_list_takes_typing",
     .control = [](const Forms& f) { return f.Form9->ComboBox2; },
     .role = Role::ComboBox,
     .expectName = "Радиус сердцевины",
     .expectDescription = "мкм"},
    {.name = "radial_parameter_radius_list_edit_part",
     .control = [](const Forms& f) { return f.Form9->ComboBox2->lineEdit(); },
     .role = Role::EditableText,
     .expectName = "Радиус сердцевины"},
    {.name = "radial_parameter_offset",
     .control = [](const Forms& f) { return f.Form9->Edit2; },
     .role = Role::EditableText,
     .expectName = "Смещение",
     .expectDescription = "мкм",
     .expectValue = ""},
    {.name = "radial_parameter_save_button_by_its_command",
     .control = [](const Forms& f) { return f.Form9->BitBtn1; },
     .role = Role::Button,
     .expectName = "Сохранить в файл"},
    {.name = "gap_parameter_medium_index_as_spelt",
     .control = [](const Forms& f) { return f.Form10->Edit2; },
     .role = Role::EditableText,
     .expectName = "Показатель реломления среды",
     .expectValue = "1"},
    {.name = "gap_parameter_kind_list_takes_typing",
     .control = [](const Forms& f) { return f.Form10->ComboBox1; },
     .role = Role::ComboBox,
     .expectName = "Вид волокна"},
    {.name = "gap_parameter_gap",
     .control = [](const Forms& f) { return f.Form10->Edit5; },
     .role = Role::EditableText,
     .expectName = "Расстояние между торцами волоконных световодов",
     .expectDescription = "мкм"},
    {.name = "tilt_parameter_attenuation_list",
     .control = [](const Forms& f) { return f.Form11->ComboBox1; },
     .role = Role::ComboBox,
     .expectName = "Затухание",
     .expectDescription = "дБ"},
    {.name = "tilt_parameter_angle",
     .control = [](const Forms& f) { return f.Form11->Edit2; },
     .role = Role::EditableText,
     .expectName = "Угол поворота плоскости поляризации",
     .expectValue = ""},
    {.name = "tilt_parameter_save_button_by_its_command",
     .control = [](const Forms& f) { return f.Form11->BitBtn1; },
     .role = Role::Button,
     .expectName = "Сохранить в файл"},
    {.name = "save_dialog_name_field_without_its_colon",
     .control = [](const Forms& f) { return f.Form12->Edit5; },
     .role = Role::EditableText,
     .expectName = "Имя файла",
     .expectValue = ""},
    {.name = "save_dialog_floppy_by_its_command",
     .control = [](const Forms& f) { return f.Form12->BitBtn1; },
     .role = Role::Button,
     .expectName = "Сохранить в файл"},
    {.name = "save_dialog_folder_list",
     .control = [](const Forms& f) { return f.Form12->ShellListView1; },
     .role = Role::List,
     .expectName = "Содержимое папки"},
    {.name = "graph_window_by_the_chart_title",
     .control = [](const Forms& f) { return f.Form4.get(); },
     .role = Role::Dialog,
     .expectName = "График зависимости потерь от смещения"},
    {.name = "chart_before_any_request",
     .control = [](const Forms& f) { return f.Form4->Chart1; },
     .role = Role::Chart,
     .expectName = "График зависимости потерь от смещения",
     .expectDescription = "Ось y: Затухание, дБ. Точек: 0."},
};

INSTANTIATE_TEST_SUITE_P(EveryWindow, Names, testing::ValuesIn(nameCases), nameOf);

// What a reader reads of a control, in the order it reads it: the captions it is labelled by,
// its name, the text it shows (its value) and its description (the unit).
QStringList readingOf(QWidget* control) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
    QStringList reading;
    for (const auto& [label, relation] : node->relations(QAccessible::Label))
        reading << label->text(QAccessible::Name);
    reading << node->text(QAccessible::Name);
    if (QAccessibleTextInterface* text = node->textInterface())
        reading << text->text(0, text->characterCount());
    reading << node->text(QAccessible::Description);
    reading.removeAll(QString());
    reading.removeDuplicates();
    return reading;
}

TEST(Accessibility, AResultReadsAsCaptionValueAndUnitOnceEach) {
    Session session;
    TForm2& window = *session.forms.Form2;
    gui_test::typeInto(window.Edit2, "2");
    gui_test::pickFromList(window.ComboBox1, 0);
    QTest::mouseClick(window.Button1, Qt::LeftButton);

    EXPECT_EQ(readingOf(window.Label11), (QStringList{"Затухание =", "2,41592807812113", "дБ"}));
    EXPECT_EQ(readingOf(window.Label9),
              (QStringList{"Коэффициент эффективности совмещения", "0,573333333333333"}));
    EXPECT_EQ(readingOf(window.Label3), (QStringList{"k=", "0.64"}));
    // A caption reads as its own text.
    EXPECT_EQ(readingOf(window.Label10), QStringList{"Затухание ="});
}

TEST(Accessibility, FieldsAndListsReadAsCaptionValueAndUnit) {
    Session session;
    TForm2& radial = *session.forms.Form2;
    gui_test::typeInto(radial.Edit2, "2");
    gui_test::pickFromList(radial.ComboBox1, 1);
    EXPECT_EQ(readingOf(radial.Edit2), (QStringList{"Смещение", "2", "мкм"}));
    EXPECT_EQ(readingOf(radial.ComboBox1),
              (QStringList{"Вид волокна", radial.ComboBox1->itemText(1)}));
    TForm9& parameter = *session.forms.Form9;
    gui_test::pickFromList(parameter.ComboBox1, 0);
    // Down in a list with an edit part and no choice yet: its first radius, 3.
    gui_test::pickFromList(parameter.ComboBox2, 1);
    EXPECT_EQ(readingOf(parameter.Edit2), (QStringList{"Смещение", "0,96408639972993", "мкм"}));
    EXPECT_EQ(readingOf(parameter.ComboBox2->lineEdit()), (QStringList{"Радиус сердцевины", "3"}));
    TForm11& tilt = *session.forms.Form11;
    gui_test::pickFromList(tilt.ComboBox1, 1);
    EXPECT_EQ(readingOf(tilt.ComboBox1->lineEdit()),
              (QStringList{"Затухание", tilt.ComboBox1->itemText(0)}));
    EXPECT_EQ(readingOf(tilt.Edit2), (QStringList{tilt.Label4->text(), tilt.Edit2->text()}));
    EXPECT_FALSE(tilt.Edit2->text().isEmpty());
}

TEST(Accessibility, TheSaveDialogReadsItsFolderAndNameFieldsWithTheirValues) {
    Session session;
    TForm12& dialog = *session.forms.Form12;
    const QStringList folder = readingOf(dialog.ShellComboBox1);
    ASSERT_EQ(folder.size(), 2);
    EXPECT_EQ(folder.first(), "Папка");
    EXPECT_EQ(folder.last(), dialog.ShellComboBox1->currentText());
    EXPECT_FALSE(folder.last().isEmpty());
    gui_test::typeInto(dialog.Edit2, "отчет");
    EXPECT_EQ(readingOf(dialog.Edit2), (QStringList{"Имя файла", "отчет"}));
}

// A reader splits a text into runs by language, and reads nothing of a run that covers no
// character: fields, lists and labels give one run over the whole text.
TEST(Accessibility, TextsAreOneRunThatCoversEveryCharacter) {
    Session session;
    TForm2& window = *session.forms.Form2;
    gui_test::pickFromList(window.ComboBox1, 0);
    for (QWidget* control :
         std::initializer_list<QWidget*>{window.Edit1, window.ComboBox1, window.Label3}) {
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(control)->textInterface();
        ASSERT_NE(text, nullptr) << control->metaObject()->className();
        int start = -1;
        int end = -1;
        text->attributes(0, &start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, text->characterCount());
        EXPECT_GT(end, 0);
        EXPECT_FALSE(text->characterRect(0).isEmpty()) << control->metaObject()->className();
    }
}

TEST(Accessibility, ACommandAnnouncesWhatItWrote) {
    Session session;
    TForm2& radial = *session.forms.Form2;
    gui_test::typeInto(radial.Edit2, "2");
    gui_test::pickFromList(radial.ComboBox1, 0);
    QApplication::processEvents();
    EXPECT_EQ(lastAnnouncement(&radial).toStdString(), "k 0.64");
    QTest::mouseClick(radial.Button1, Qt::LeftButton);
    QApplication::processEvents();
    // Spoken with six significant digits, rounded by hand; the labels keep every digit.
    EXPECT_EQ(lastAnnouncement(&radial).toStdString(),
              "Коэффициент эффективности совмещения 0,573333. "
              "Затухание 2,41593 дБ");
    EXPECT_EQ(radial.Label11->text().toStdString(), "2,41592807812113");

    TForm9& parameter = *session.forms.Form9;
    gui_test::pickFromList(parameter.ComboBox1, 0);
    gui_test::pickFromList(parameter.ComboBox2, 1);
    QApplication::processEvents();
    EXPECT_EQ(lastAnnouncement(&parameter).toStdString(), "Смещение 0,964086 мкм");
    // What the user types into a result field is not announced.
    gui_test::typeInto(parameter.Edit2, "7");
    QApplication::processEvents();
    EXPECT_EQ(lastAnnouncement(&parameter).toStdString(), "Смещение 0,964086 мкм");
}

// What a window does without a word on screen (nothing opened, fields reset, a pick refused, an
// empty or held curve, a step of a spin button) is announced once.
struct OutcomeCase {
    std::string name;
    std::function<QWidget*(Forms&)> act; // does it, and gives the window that announces
    std::string expect;
};

std::string nameOfOutcome(const testing::TestParamInfo<OutcomeCase>& info) {
    return info.param.name;
}

class SilentOutcomes : public testing::TestWithParam<OutcomeCase> {};

TEST_P(SilentOutcomes, AreAnnounced) {
    Session session;
    QWidget* window = GetParam().act(session.forms);
    QApplication::processEvents();
    EXPECT_EQ(lastAnnouncement(window).toStdString(), GetParam().expect);
}

const std::string firstKind =
    "Со ступенчатым профилемпоказателя преломления и однородным возбуждением мод";

const OutcomeCase outcomeCases[] = {
    {.name = "main_ok_with_nothing_chosen",
     .act =
         [](Forms& f) {
             QTest::mouseClick(f.Form1->BitBtn1, Qt::LeftButton);
             return f.Form1.get();
         },
     .expect = "Выберите вид аттенюатора и тип задачи"},
    {.name = "main_ok_without_a_task_type",
     .act =
         [](Forms& f) {
             f.Form1->ComboBox1->setCurrentIndex(0);
             QTest::mouseClick(f.Form1->BitBtn1, Qt::LeftButton);
             return f.Form1.get();
         },
     .expect = "Выберите тип задачи"},
    {.name = "main_ok_without_a_kind",
     .act =
         [](Forms& f) {
             f.Form1->RadioButton1->setChecked(true);
             QTest::mouseClick(f.Form1->BitBtn1, Qt::LeftButton);
             return f.Form1.get();
         },
     .expect = "Выберите вид аттенюатора"},
    {.name = "radial_fields_reset",
     .act =
         [](Forms& f) {
             f.Form2->Edit1->setText("0");
             f.Form2->Edit2->setText("7");
             QTest::mouseClick(f.Form2->Button1, Qt::LeftButton);
             return f.Form2.get();
         },
     .expect = "Поля сброшены: Радиус сердцевины 3, Смещение 0"},
    {.name = "gap_fields_reset",
     .act =
         [](Forms& f) {
             f.Form3->Edit4->setText("03");
             QTest::mouseClick(f.Form3->Button1, Qt::LeftButton);
             return f.Form3.get();
         },
     .expect = "Поля сброшены: Показатель преломления среды 1, Показатель преломления "
               "сердцевины 2, Расстояние между торцами волоконных световодов 0, Радиус "
               "сердцевины 3, Показатель преломления оболочки 1"},
    {.name = "spin_step_speaks_the_new_value",
     .act =
         [](Forms& f) {
             QTest::mouseClick(f.Form2->UpDown1->upButton(), Qt::LeftButton);
             return f.Form2.get();
         },
     .expect = "Радиус сердцевины 4 мкм"},
    {.name = "spin_step_by_key_in_the_field",
     .act =
         [](Forms& f) {
             QTest::keyClick(f.Form8->Edit1, Qt::Key_Up);
             return f.Form8.get();
         },
     .expect = "Угол рассогласования 1"},
    {.name = "radius_without_a_kind",
     .act =
         [](Forms& f) {
             gui_test::pickFromList(f.Form9->ComboBox2, 1);
             return f.Form9.get();
         },
     .expect = "Вид волокна не выбран: результат не рассчитан"},
    {.name = "radius_with_attenuation_0",
     .act =
         [](Forms& f) {
             f.Form10->Edit1->setText("0");
             gui_test::pickFromList(f.Form10->ComboBox1, 1);
             gui_test::pickFromList(f.Form10->ComboBox2, 1);
             return f.Form10.get();
         },
     .expect = "Затухание или радиус 0: результат не рассчитан"},
    {.name = "typed_radius_not_in_the_list",
     .act =
         [](Forms& f) {
             gui_test::pickFromList(f.Form9->ComboBox1, 0);
             // Typed as a user types, a key a turn of the event loop.
             for (const char* digit : {"9", "9"}) {
                 QTest::keyClicks(f.Form9->ComboBox2->lineEdit(), digit);
                 QApplication::processEvents();
             }
             return f.Form9.get();
         },
     .expect = "Радиус сердцевины 99: нет в списке, ничего не выбрано"},
    {.name = "graph_without_a_kind",
     .act =
         [](Forms& f) {
             QTest::mouseClick(f.Form2->Button2, Qt::LeftButton);
             return f.Form4.get();
         },
     .expect = "График пуст: у кривой нет ни одной точки"},
    {.name = "curve_held",
     .act =
         [](Forms& f) {
             gui_test::pickFromList(f.Form2->ComboBox1, 0);
             QTest::mouseClick(f.Form2->Button2, Qt::LeftButton);
             f.Form4->holdCurveItem->trigger();
             return f.Form4.get();
         },
     .expect = "Кривая закреплена: a = 3 мкм, " + firstKind},
    {.name = "points_copied",
     .act =
         [](Forms& f) {
             QTest::mouseClick(f.Form8->Button2, Qt::LeftButton);
             f.Form4->copyDataItem->trigger();
             return f.Form4.get();
         },
     .expect = "Данные скопированы: точек 91"},
    {.name = "zoomed_back_to_the_whole_curve",
     .act =
         [](Forms& f) {
             QTest::mouseClick(f.Form8->Button2, Qt::LeftButton);
             QTest::keyClick(f.Form4->Chart1, Qt::Key_Plus);
             QTest::keyClick(f.Form4->Chart1, Qt::Key_Home);
             return f.Form4.get();
         },
     .expect = "Вид: вся кривая"},
    {.name = "about_reads_its_inscription",
     .act =
         [](Forms& f) {
             f.Form7->hide();
             f.Form7->show();
             return f.Form7.get();
         },
     .expect = "Версия 1.0 © 2026"},
};

INSTANTIATE_TEST_SUITE_P(EveryWindow, SilentOutcomes, testing::ValuesIn(outcomeCases),
                         nameOfOutcome);

// A zoom announces the ranges it shows: the angular curve spans 0 to 90 degrees, "+" keeps the
// middle, 45, and shows 0,8 of the span.
TEST(Accessibility, AZoomAnnouncesTheRangesInView) {
    Session session;
    QTest::mouseClick(session.forms.Form8->Button2, Qt::LeftButton);
    QTest::keyClick(session.forms.Form4->Chart1, Qt::Key_Plus);
    QApplication::processEvents();
    const QString said = lastAnnouncement(session.forms.Form4.get());
    EXPECT_TRUE(said.startsWith("Вид: Угол рассогласования, градусы, от ")) << said.toStdString();
    EXPECT_TRUE(said.contains("; Затухание, дБ, от ")) << said.toStdString();
    EXPECT_FALSE(said.contains('E')) << said.toStdString();
}

// Captions are the labels of their controls, so that a reader does not read them once more
// among a window's loose texts; the intro's four lines read as one text.
TEST(Accessibility, CaptionsLabelTheirControlsAndTheIntroReadsAsOneText) {
    Session session;
    const auto labelled = [](QWidget* caption) {
        QList<QObject*> objects;
        for (const auto& [target, relation] :
             QAccessible::queryAccessibleInterface(caption)->relations(QAccessible::Labelled))
            objects << target->object();
        return objects;
    };
    EXPECT_EQ(labelled(session.forms.Form2->Label7), QList<QObject*>{session.forms.Form2->Edit1});
    EXPECT_EQ(labelled(session.forms.Form2->Label4), QList<QObject*>{session.forms.Form2->Image3});
    EXPECT_EQ(labelled(session.forms.Form3->Label2), QList<QObject*>{session.forms.Form3->Edit1});

    TForm6& intro = *session.forms.Form6;
    QAccessibleInterface* first = QAccessible::queryAccessibleInterface(intro.Label1);
    const QString sentence = "Программа предназначена для расчета потерь, возникающих в "
                             "оптических соединителях (аттенюаторах).";
    EXPECT_EQ(first->text(QAccessible::Name), sentence);
    EXPECT_EQ(first->textInterface()->text(0, first->textInterface()->characterCount()), sentence);
    std::vector<QObject*> shown;
    for (QAccessibleInterface* node : treeOf(&intro))
        shown.push_back(node->object());
    for (QObject* within :
         std::initializer_list<QObject*>{intro.Label2, intro.Label3, intro.Label4})
        EXPECT_EQ(std::count(shown.begin(), shown.end(), within), 0);
}

TEST(Accessibility, ASpinButtonStepsThroughItsActionsWithinItsRange) {
    Session session;
    TForm2& window = *session.forms.Form2;
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(window.UpDown1);
    ASSERT_NE(spin->valueInterface(), nullptr);
    EXPECT_EQ(spin->valueInterface()->minimumValue().toInt(), 3);
    EXPECT_EQ(spin->valueInterface()->maximumValue().toInt(), 50);
    spin->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(window.Edit1->text(), "4");
    EXPECT_EQ(spin->valueInterface()->currentValue().toInt(), 4);
    spin->valueInterface()->setCurrentValue(99);
    EXPECT_EQ(window.Edit1->text(), "50");
    spin->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(window.Edit1->text(), "49");
    // The arrows are parts of the spin button, not controls of their own.
    EXPECT_EQ(spin->childCount(), 0);
}

TEST(Accessibility, TheChartSummarisesTheRequestedCurve) {
    Session session;
    TForm8& window = *session.forms.Form8;
    QTest::mouseClick(window.Button2, Qt::LeftButton);

    QAccessibleInterface* chart =
        QAccessible::queryAccessibleInterface(session.forms.Form4->Chart1);
    EXPECT_EQ(chart->text(QAccessible::Name), "График зависимости потерь от угла рассогласования");
    // 91 points from 0 to 90 degrees; about 1.488475 dB at 90 (the indices 1, 2, 1).
    EXPECT_EQ(chart->text(QAccessible::Description).toStdString(),
              "Кривые: n0 = 1, n1 = 2, n2 = 1. "
              "Ось x: Угол рассогласования, градусы, от 0 до 90. "
              "Ось y: Затухание, дБ, от 0 до 1,48848. Точек: 91.");
    EXPECT_EQ(spokenName(QAccessible::queryAccessibleInterface(session.forms.Form4.get())),
              "График зависимости потерь от угла рассогласования");
}

TEST(Accessibility, TheChartsReadoutIsItsTextWhileItShows) {
    Session session;
    QTest::mouseClick(session.forms.Form8->Button2, Qt::LeftButton);
    toolkit::Chart& chart = *session.forms.Form4->Chart1;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&chart);
    ASSERT_NE(node->textInterface(), nullptr);
    EXPECT_EQ(node->text(QAccessible::Value), "");

    chart.showReadoutAt(chart.plotTransform().plotArea().center());
    ASSERT_TRUE(chart.readoutShown());
    const QString readout = node->text(QAccessible::Value);
    EXPECT_TRUE(readout.startsWith("Угол рассогласования = ")) << readout.toStdString();
    EXPECT_EQ(node->textInterface()->text(0, node->textInterface()->characterCount()), readout);

    chart.hideReadout();
    EXPECT_EQ(node->textInterface()->characterCount(), 0);
}

TEST(Accessibility, AReadoutStepReadsThePointAtAGlanceAndAnnouncesIt) {
    Session session;
    TForm2& window = *session.forms.Form2;
    gui_test::pickFromList(window.ComboBox1, 0);
    QTest::mouseClick(window.Button2, Qt::LeftButton);
    toolkit::Chart& chart = *session.forms.Form4->Chart1;
    chart.readoutToEnd(false);
    chart.stepReadout(280);
    QApplication::processEvents();
    // a = 3, kind 0, x = 0,0001 + 0,01·280: -10·lg(1 - 0,64·2,8001/3) = 3,950773 dB.
    const QString read = "Смещение = 2,8001 мкм; Затухание = 3,95077 дБ";
    ASSERT_EQ(chart.readoutLines().size(), 1u);
    EXPECT_EQ(chart.readoutLines().front().text.toStdString(), read.toStdString());
    EXPECT_EQ(lastAnnouncement(session.forms.Form4.get()).toStdString(), read.toStdString());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&chart)->text(QAccessible::Value), read);
}

TEST(Accessibility, TheChartSummaryNamesTheHeldCurvesByTheirLegends) {
    Session session;
    TForm2& window = *session.forms.Form2;
    gui_test::pickFromList(window.ComboBox1, 0);
    QTest::mouseClick(window.Button2, Qt::LeftButton);
    session.forms.Form4->holdCurveItem->trigger();
    window.Edit1->setText("4");
    QTest::mouseClick(window.Button2, Qt::LeftButton);

    // The radial curves run 0,0001 + 0,01·i, to 1,56·a: their abscissas need four decimals;
    // 469 and 625 points. The lowest attenuation, at a = 4 and x = 0,0001, is
    // -10·lg(1 - 0,64·0,0001/4) = 6,94877E-5 dB, spoken without E-notation; the counts exact.
    const QString summary = QAccessible::queryAccessibleInterface(session.forms.Form4->Chart1)
                                ->text(QAccessible::Description);
    EXPECT_EQ(summary.toStdString(),
              "Кривые: a = 3 мкм; a = 4 мкм. Ось x: Смещение, мкм, от 0,0001 до 6,2401. "
              "Ось y: Затухание, дБ, от 0,0000694877 до 28,0171. Точек: 1094.");
}

TEST(Accessibility, TheErrorBoxIsDescribedByATextNotInItsLabel) {
    struct Case {
        QString message;
        QString read;
    };
    const Case cases[] = {
        // Read with the box from its label: not described once more.
        {.message = "'x' is not a valid integer value", .read = ""},
        // Too long for a label: shown in a scrolling view, which is named too.
        {.message = QString(20000, 'w'), .read = QString(20000, 'w') + "."},
    };
    for (const Case& row : cases) {
        bool seen = false;
        // Read once the box is open, then closed.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            seen = true;
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
            EXPECT_EQ(node->text(QAccessible::Name), toolkit::applicationTitle);
            EXPECT_EQ(node->text(QAccessible::Description), row.read);
            for (QAccessibleInterface* inside : treeOf(node)) {
                if (isControl(inside->role())) {
                    EXPECT_FALSE(spokenName(inside).isEmpty()) << placeOf(inside);
                }
            }
            box->close();
        });
        toolkit::showErrorBox(row.message);
        EXPECT_TRUE(seen);
    }
}

} // namespace
