// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: two fibre end faces meeting slightly out of line, light leaking at the
// joint, on the deep blue night of the About window with the green burst of the main window.

#include "tools/draw_icon.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

constexpr int designSize = 256;
constexpr int pngSizes[] = {16, 24, 32, 48, 64, 128, 256};

QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

QRadialGradient glow(QPointF centre, double radius, QColor colour) {
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(0.4, withAlpha(colour, colour.alpha() / 3));
    gradient.setColorAt(1, withAlpha(colour, 0));
    return gradient;
}

void drawTile(QPainter& painter) {
    QLinearGradient night(0, 0, designSize, designSize);
    night.setColorAt(0, QColor(8, 18, 48));
    night.setColorAt(1, QColor(20, 52, 120));
    painter.setPen(QPen(QColor(130, 180, 240), 4));
    painter.setBrush(night);
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
}

void drawBurst(QPainter& painter, QPointF centre) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow(centre, 112, QColor(150, 225, 110, 200)));
    painter.drawEllipse(centre, 112, 112);
    constexpr int rays = 16;
    for (int ray = 0; ray < rays; ++ray) {
        QPainterPath wedge(centre);
        wedge.arcTo(QRectF(centre.x() - 104, centre.y() - 104, 208, 208), ray * 360.0 / rays,
                    360.0 / rays / 3);
        wedge.closeSubpath();
        painter.setBrush(glow(centre, 104, QColor(120, 205, 80, 170)));
        painter.drawPath(wedge);
    }
}

// A fibre seen from the side, its end face (an ellipse) towards the joint at `endX`.
void drawFibre(QPainter& painter, double fromX, double endX, double axis) {
    constexpr double cladding = 30;
    constexpr double core = 12;
    constexpr double depth = 10;
    QLinearGradient body(0, axis - cladding, 0, axis + cladding);
    body.setColorAt(0, QColor(250, 252, 255));
    body.setColorAt(0.5, QColor(200, 214, 234));
    body.setColorAt(1, QColor(120, 140, 172));
    painter.setPen(QPen(QColor(20, 40, 90), 3));
    painter.setBrush(body);
    const double left = std::min(fromX, endX);
    painter.drawRect(QRectF(left, axis - cladding, std::abs(endX - fromX), 2 * cladding));
    painter.drawEllipse(QPointF(endX, axis), depth, cladding);

    QRadialGradient light(QPointF(endX, axis), core);
    light.setColorAt(0, Qt::white);
    light.setColorAt(0.5, QColor(140, 205, 255));
    light.setColorAt(1, QColor(30, 105, 215));
    painter.setPen(QPen(QColor(20, 70, 160), 2));
    painter.setBrush(light);
    painter.drawEllipse(QPointF(endX, axis), depth * core / cladding, core);
}

void drawIcon(QPainter& painter) {
    painter.setRenderHints(QPainter::Antialiasing);
    drawTile(painter);
    const QPointF joint(128, 128);
    drawBurst(painter, joint);
    drawFibre(painter, 20, 116, 140);
    drawFibre(painter, 236, 140, 116);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow(joint, 34, QColor(255, 255, 235, 255)));
    painter.drawEllipse(joint, 34, 34);
}

bool writeSvg(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(designSize, designSize));
    svg.setViewBox(QRect(0, 0, designSize, designSize));
    svg.setTitle(QStringLiteral("Attenuator model"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    drawIcon(painter);
    return painter.end();
}

bool writePng(const QString& path, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(static_cast<double>(size) / designSize, static_cast<double>(size) / designSize);
    drawIcon(painter);
    painter.end();
    return image.save(path, "PNG");
}

} // namespace

bool drawApplicationIcon(const QDir& folder) {
    if (!writeSvg(folder.filePath(QStringLiteral("application_icon.svg"))))
        return false;
    for (const int size : pngSizes) {
        if (!writePng(folder.filePath(QStringLiteral("application_icon_%1.png").arg(size)), size))
            return false;
    }
    return true;
}
