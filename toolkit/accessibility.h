// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology (a screen reader, through Qt's accessibility interface) reads of the
// toolkit's controls. The names come from what stands beside each control in its window; no
// text that a window shows changes.

#include "toolkit/announcement.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class QLabel;
class QMessageBox;
class QWidget;

namespace toolkit {

// Lets Qt's accessibility interface ask the toolkit's own controls: labels expose their text,
// result labels their value, spin buttons their range and steps, the chart a summary; pictures
// without a description are decoration that assistive technology does not see. Idempotent;
// every form runs it before it creates its controls.
void installAccessibleInterfaces();

// A caption's text as a name: without a trailing ":" or "=" and the blanks around them.
QString nameFromCaption(const QString& caption);

// Names `control` by the caption that labels it, and describes it by the unit beside it ("мкм",
// "дБ"). The caption becomes the control's buddy, so the two are related for assistive
// technology too. A drop-down list reads as its name, then its chosen item. A label named this
// way is a result: see nameResultByCaption.
void nameByCaption(QWidget* control, QLabel* caption, const QLabel* unit = nullptr);
// A result that commands write, a label or a field: related to its caption and described by its
// unit as above, it reads as caption, value and unit, each once (a label's name is the value
// it shows). Every value a command writes into it is announced the same way ("Затухание
// 2,41592807812113 дБ"); what the user types into a field is not.
void nameResultByCaption(QWidget* result, QLabel* caption, const QLabel* unit = nullptr);

// Names `control` by a caption that runs over several lines, a word broken at a line's end by
// "-" joined again.
void nameByCaptionLines(QWidget* control, const QStringList& lines);

// Labels that lay one text out over several lines read as one: `first` as the whole text, in
// the order given, the others not at all.
void readAsOneText(QLabel* first, std::initializer_list<QLabel*> others);

// Gives an informative picture (a drawing, a picture of text) its short description; a
// picture without one is decoration.
void describePicture(QLabel* picture, const QString& description);
// Describes a drawing by the legend beside it: the legend's lines, each "a - …" read as
// "a — …", joined by commas.
void describeByLegend(QLabel* drawing, const QStringList& legend);

// A message box whose text no longer shows in its label (a scrolling view in its place) is
// described by it, so that it is read when the box opens; a label's text is read anyway.
void describeByText(QMessageBox& box);

} // namespace toolkit
