// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the window and button pictures of the attenuator model into the folder given as the
// only argument. Every random choice comes from a fixed start, so a new run writes the same files.
//
//   QT_QPA_PLATFORM=offscreen draw_pictures resources/pictures

#include "tools/draw_icon.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QSize>
#include <QTransform>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <numbers>
#include <vector>

namespace {

// A small fixed-start generator (SplitMix64), so every run draws the same pictures.
class Random {
public:
    explicit Random(std::uint64_t start)
        : state_(start) {}

    double uniform(double low, double high) {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t mixed = state_;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
        mixed ^= mixed >> 31;
        const double unit = static_cast<double>(mixed >> 11) * 0x1.0p-53;
        return low + (high - low) * unit;
    }

private:
    std::uint64_t state_;
};

constexpr int jpegQuality = 92;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

QPointF polarPoint(QPointF centre, double radius, double degrees) {
    return centre + radius * QPointF(std::cos(radians(degrees)), std::sin(radians(degrees)));
}

QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// A colour that fades smoothly (quadratically) from its own alpha at the centre to nothing.
QRadialGradient glow(QPointF centre, double radius, QColor colour) {
    QRadialGradient gradient(centre, radius);
    constexpr int steps = 8;
    for (int step = 0; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        const double remaining = 1.0 - t;
        gradient.setColorAt(t, withAlpha(colour, static_cast<int>(std::lround(
                                                     colour.alpha() * remaining * remaining))));
    }
    return gradient;
}

void fillGlow(QPainter& painter, QPointF centre, double radius, QColor colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow(centre, radius, colour));
    painter.drawEllipse(centre, radius, radius);
}

QLinearGradient verticalGradient(double top, double bottom, QColor upper, QColor lower) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, upper);
    gradient.setColorAt(1, lower);
    return gradient;
}

// A ray of a burst: the circular sector that starts at fromDegrees and is spanDegrees wide.
QPainterPath wedge(QPointF centre, double radius, double fromDegrees, double spanDegrees) {
    QPainterPath path(centre);
    constexpr int arcSteps = 6;
    for (int step = 0; step <= arcSteps; ++step) {
        path.lineTo(polarPoint(centre, radius, fromDegrees + spanDegrees * step / arcSteps));
    }
    path.closeSubpath();
    return path;
}

QPolygonF polygon(std::initializer_list<QPointF> points) {
    return QPolygonF(points);
}

QFont font(const char* family, int pixelSize, bool bold, bool italic) {
    QFont chosen(QString::fromLatin1(family));
    chosen.setPixelSize(pixelSize);
    chosen.setBold(bold);
    chosen.setItalic(italic);
    chosen.setHintingPreference(QFont::PreferNoHinting);
    return chosen;
}

// Intro and main window: white, with a green burst in the lower right corner; the upper and
// left parts, where the title, the labels and the group box stand, stay clean white.
void drawMainBackground(QPainter& painter) {
    const QPointF centre(604, 404);
    Random random(1101);

    fillGlow(painter, centre, 310, QColor(150, 215, 110, 130));
    painter.setPen(Qt::NoPen);
    const QColor lightGreen(120, 205, 80);
    const QColor deepGreen(30, 150, 60);
    for (double angle = 0; angle < 360;) {
        const double span = random.uniform(0.8, 3.4);
        const double length = random.uniform(170, 320);
        const QColor colour = random.uniform(0, 1) < 0.6 ? lightGreen : deepGreen;
        const int alpha = static_cast<int>(random.uniform(100, 210));
        painter.setBrush(glow(centre, length, withAlpha(colour, alpha)));
        painter.drawPath(wedge(centre, length, angle, span));
        angle += span + random.uniform(1.5, 6.0);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(60, 170, 70, 45), 1.5));
    for (const double radius : {64.0, 118.0}) {
        painter.drawEllipse(centre, radius, radius);
    }
    fillGlow(painter, centre, 70, QColor(250, 255, 235, 255));
    fillGlow(painter, centre, 26, QColor(255, 255, 255, 255));
}

// A glowing strand of fibre: wide faint halos under a thin bright core.
void drawLitFibre(QPainter& painter, const QPainterPath& path, QColor light) {
    painter.setBrush(Qt::NoBrush);
    const struct {
        double width;
        int alpha;
    } layers[] = {{11, 10}, {6, 22}, {3, 55}, {1.2, 170}};
    for (const auto& layer : layers) {
        painter.setPen(
            QPen(withAlpha(light, layer.alpha), layer.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(path);
    }
}

// About window: deep blue night with fibres that carry light, quiet behind the texts.
void drawAboutBackground(QPainter& painter) {
    const QRectF area = painter.viewport();
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0, QColor(3, 5, 16));
    sky.setColorAt(0.55, QColor(8, 18, 48));
    sky.setColorAt(1, QColor(14, 36, 88));
    painter.fillRect(area, sky);

    Random random(2202);
    const QRectF title(8, 24, 500, 44);
    const QRectF author(96, 96, 330, 36);
    for (int star = 0; star < 90; ++star) {
        const QPointF point(random.uniform(0, area.width()), random.uniform(0, area.height()));
        const double radius = random.uniform(0.4, 1.3);
        const int alpha = static_cast<int>(random.uniform(40, 150));
        if (title.contains(point) || author.contains(point)) {
            continue;
        }
        fillGlow(painter, point, radius * 2.5, QColor(200, 220, 255, alpha));
    }

    // A bundle that leaves the lower left corner tight and fans out to the right.
    const QColor lights[] = {{110, 190, 255}, {90, 225, 255}, {150, 165, 255}};
    constexpr int strands = 7;
    for (int strand = 0; strand < strands; ++strand) {
        const double spread = strand - (strands - 1) / 2.0;
        const double end = 222 + spread * 24 + random.uniform(-6, 6);
        QPainterPath path(QPointF(-20, 334 + spread * 4));
        path.cubicTo(QPointF(140, 352 + spread * 6), QPointF(300, 206 + spread * 13),
                     QPointF(540, end));
        drawLitFibre(painter, path, lights[strand % std::size(lights)]);
        for (int pulse = 0; pulse < 2; ++pulse) {
            const QPointF point = path.pointAtPercent(random.uniform(0.15, 0.95));
            fillGlow(painter, point, random.uniform(6, 11), QColor(190, 230, 255, 160));
        }
    }
}

// The small inscription of the About window: a plaque of its own, readable anywhere.
void drawAboutInscription(QPainter& painter) {
    const QRectF plaque(0.5, 0.5, 144, 24);
    painter.setPen(QPen(QColor(130, 180, 240, 220), 1));
    painter.setBrush(verticalGradient(0, 25, QColor(26, 52, 110), QColor(10, 22, 58)));
    painter.drawRoundedRect(plaque, 5, 5);
    painter.setPen(QColor(225, 238, 255));
    painter.setFont(font("DejaVu Sans", 11, false, false));
    painter.drawText(plaque, Qt::AlignCenter, QString::fromUtf8("Версия 1.0  © 2026"));
}

// The fibre kind notice: a lit fibre end face with a red exclamation badge.
void drawNoticeIcon(QPainter& painter) {
    const QPointF face(30, 30);

    QRadialGradient cladding(face + QPointF(-8, -8), 36);
    cladding.setColorAt(0, QColor(250, 252, 255));
    cladding.setColorAt(0.6, QColor(205, 216, 232));
    cladding.setColorAt(1, QColor(150, 166, 190));
    painter.setPen(QPen(QColor(80, 96, 120), 1.5));
    painter.setBrush(cladding);
    painter.drawEllipse(face, 27, 27);

    fillGlow(painter, face, 20, QColor(90, 170, 255, 200));
    QRadialGradient core(face, 10);
    core.setColorAt(0, QColor(255, 255, 255));
    core.setColorAt(0.45, QColor(140, 205, 255));
    core.setColorAt(1, QColor(30, 105, 215));
    painter.setPen(QPen(QColor(20, 70, 160), 1));
    painter.setBrush(core);
    painter.drawEllipse(face, 10, 10);

    const QPointF badge(51, 51);
    QRadialGradient badgeFill(badge + QPointF(-3, -4), 14);
    badgeFill.setColorAt(0, QColor(255, 130, 100));
    badgeFill.setColorAt(1, QColor(200, 20, 20));
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(badgeFill);
    painter.drawEllipse(badge, 12, 12);
    painter.setPen(Qt::white);
    painter.setFont(font("DejaVu Sans", 16, true, false));
    painter.drawText(QRectF(badge.x() - 12, badge.y() - 12, 24, 24), Qt::AlignCenter,
                     QStringLiteral("!"));
}

// The tick of the main window's "OK" button.
void drawOkTick(QPainter& painter) {
    QPainterPath tick(QPointF(3.5, 10.5));
    tick.lineTo(8, 15);
    tick.lineTo(16.5, 4.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(18, 100, 28), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.setPen(QPen(QColor(80, 200, 70), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
}

// The cross of the "Exit" (abort) buttons: a red X with a dark edge, the tick's counterpart.
void drawAbortCross(QPainter& painter) {
    QPainterPath cross(QPointF(5, 5));
    cross.lineTo(15, 15);
    cross.moveTo(15, 5);
    cross.lineTo(5, 15);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(120, 16, 16), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(cross);
    painter.setPen(QPen(QColor(226, 60, 50), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(cross);
}

// Shattered glass: radial cracks from a point of impact crossed by ragged rings, each shard a
// slightly different grey with a bevel of light and shade along its edges.
void drawRadialBackground(QPainter& painter) {
    Random random(3303);
    const QPointF impact(330, 150);

    std::vector<double> angles;
    for (double angle = random.uniform(0, 10); angle < 360; angle += random.uniform(9, 20)) {
        angles.push_back(angle);
    }
    const std::vector<double> rings = {0, 16, 40, 78, 128, 192, 272, 366, 476, 620};
    std::vector<std::vector<QPointF>> corners(angles.size());
    for (std::size_t ray = 0; ray < angles.size(); ++ray) {
        for (const double ring : rings) {
            const double radius = ring * random.uniform(0.9, 1.1);
            const double angle = angles[ray] + random.uniform(-2.5, 2.5);
            corners[ray].push_back(polarPoint(impact, radius, angle));
        }
    }

    const QPen light(QColor(255, 255, 255, 120), 1.0);
    const QPen shade(QColor(80, 80, 90, 70), 1.0);
    for (std::size_t ray = 0; ray < angles.size(); ++ray) {
        const std::size_t next = (ray + 1) % angles.size();
        for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
            const QPointF a = corners[ray][ring];
            const QPointF b = corners[next][ring];
            const QPointF c = corners[next][ring + 1];
            const QPointF d = corners[ray][ring + 1];
            std::vector<QPolygonF> shards;
            if (random.uniform(0, 1) < 0.5) {
                shards = {polygon({a, b, c}), polygon({a, c, d})};
            } else {
                shards = {polygon({a, b, d}), polygon({b, c, d})};
            }
            for (const QPolygonF& shard : shards) {
                const int grey = static_cast<int>(random.uniform(184, 222));
                const QRectF bounds = shard.boundingRect();
                QLinearGradient sheen(bounds.topLeft(), bounds.bottomRight());
                sheen.setColorAt(0, QColor(grey + 14, grey + 14, grey + 16));
                sheen.setColorAt(1, QColor(grey - 12, grey - 12, grey - 10));
                painter.setPen(Qt::NoPen);
                painter.setBrush(sheen);
                painter.drawPolygon(shard);
                painter.setBrush(Qt::NoBrush);
                painter.setPen(shade);
                painter.drawPolygon(shard.translated(0.8, 0.8));
                painter.setPen(light);
                painter.drawPolygon(shard);
            }
        }
    }

    // Soft diagonal reflections across the whole pane.
    for (const double offset : {120.0, 430.0, 700.0}) {
        const double width = random.uniform(60, 120);
        QLinearGradient reflection(QPointF(offset, 0), QPointF(offset + width, width));
        reflection.setColorAt(0, QColor(255, 255, 255, 0));
        reflection.setColorAt(0.5, QColor(255, 255, 255, 46));
        reflection.setColorAt(1, QColor(255, 255, 255, 0));
        painter.fillRect(painter.viewport(), reflection);
    }
}

void drawWhitePanel(QPainter& painter) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(painter.viewport()).adjusted(0.5, 0.5, -0.5, -0.5));
}

// A straight arrow with filled heads, at one end or both.
void drawArrow(QPainter& painter, QPointF tail, QPointF head, bool headAtTail) {
    const QPointF along = (head - tail) / std::hypot(head.x() - tail.x(), head.y() - tail.y());
    const QPointF across(-along.y(), along.x());
    constexpr double headLength = 7;
    constexpr double headHalfWidth = 2.8;
    auto drawHead = [&](QPointF tip, QPointF forward) {
        const QPointF base = tip - headLength * forward;
        painter.drawPolygon(
            polygon({tip, base + headHalfWidth * across, base - headHalfWidth * across}));
    };
    painter.drawLine(tail + (headAtTail ? headLength - 1 : 0) * along,
                     head - (headLength - 1) * along);
    drawHead(head, along);
    if (headAtTail) {
        drawHead(tail, -along);
    }
}

// A fibre lying along the x axis: a cylinder of cladding with its core inside. Its left end
// face is seen whole, of its right end only the outline.
struct Fibre {
    double left;
    double right;
    double axis;
    double claddingRadius;
    double coreRadius;
};

constexpr double endFaceDepth = 14; // horizontal half axis of the cladding's end ellipse

void drawFibre(QPainter& painter, const Fibre& fibre, const QPen& outline, const QPen& coreLine) {
    const double coreDepth = endFaceDepth * fibre.coreRadius / fibre.claddingRadius;
    // The opaque silhouette hides whatever lies behind the fibre.
    QPainterPath body;
    body.addRect(fibre.left, fibre.axis - fibre.claddingRadius, fibre.right - fibre.left,
                 2 * fibre.claddingRadius);
    for (const double end : {fibre.left, fibre.right}) {
        QPainterPath face;
        face.addEllipse(QPointF(end, fibre.axis), endFaceDepth, fibre.claddingRadius);
        body = body.united(face);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(body);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(coreLine);
    for (const double side : {-1.0, 1.0}) {
        const double y = fibre.axis + side * fibre.coreRadius;
        painter.drawLine(QPointF(fibre.left, y), QPointF(fibre.right, y));
    }
    painter.drawEllipse(QPointF(fibre.left, fibre.axis), coreDepth, fibre.coreRadius);

    painter.setPen(outline);
    for (const double side : {-1.0, 1.0}) {
        const double y = fibre.axis + side * fibre.claddingRadius;
        painter.drawLine(QPointF(fibre.left, y), QPointF(fibre.right, y));
    }
    painter.drawEllipse(QPointF(fibre.left, fibre.axis), endFaceDepth, fibre.claddingRadius);
    const QRectF rightEnd(fibre.right - endFaceDepth, fibre.axis - fibre.claddingRadius,
                          2 * endFaceDepth, 2 * fibre.claddingRadius);
    painter.drawArc(rightEnd, -90 * 16, 180 * 16);
}

// The drawing of the radial offset window: two fibres joined end to end, the right one
// shifted upwards by x; the arrow a marks the core radius of the left one.
void drawRadialDrawing(QPainter& painter) {
    const Fibre leftFibre{30, 236, 138, 58, 28};
    const Fibre rightFibre{236, 436, 98, 58, 28};
    const QPen outline(Qt::black, 1.6);
    const QPen coreLine(Qt::black, 1.0);
    drawFibre(painter, rightFibre, outline, coreLine);
    drawFibre(painter, leftFibre, outline, coreLine);

    QPen centreLine(Qt::black, 0.9);
    centreLine.setDashPattern({14, 3, 2, 3});
    painter.setPen(centreLine);
    painter.drawLine(QPointF(4, leftFibre.axis), QPointF(leftFibre.right + 4, leftFibre.axis));
    painter.drawLine(QPointF(rightFibre.left - 10, rightFibre.axis), QPointF(460, rightFibre.axis));
    QPen continuation(Qt::black, 0.9);
    continuation.setDashPattern({5, 4});
    painter.setPen(continuation);
    painter.drawLine(QPointF(leftFibre.right + 4, leftFibre.axis), QPointF(460, leftFibre.axis));

    const QColor red(210, 16, 16);
    painter.setPen(QPen(red, 1.3));
    painter.setBrush(red);
    const double radiusArrowX = 112;
    drawArrow(painter, QPointF(radiusArrowX, leftFibre.axis),
              QPointF(radiusArrowX, leftFibre.axis - leftFibre.coreRadius), true);
    const double offsetArrowX = 372;
    drawArrow(painter, QPointF(offsetArrowX, leftFibre.axis),
              QPointF(offsetArrowX, rightFibre.axis), true);
    painter.setFont(font("Liberation Serif", 22, false, true));
    painter.drawText(QPointF(radiusArrowX + 6, leftFibre.axis - 8), QStringLiteral("a"));
    painter.drawText(QPointF(offsetArrowX + 6, leftFibre.axis - 17), QStringLiteral("x"));
}

// Save dialog: light orange rays rising from below the lower edge.
void drawSaveBackground(QPainter& painter) {
    const QRectF area = painter.viewport();
    painter.fillRect(
        area, verticalGradient(0, area.height(), QColor(255, 248, 236), QColor(255, 228, 190)));
    const QPointF centre(area.center().x(), area.bottom() + 40);
    constexpr int rays = 36;
    constexpr double span = 360.0 / rays;
    painter.setPen(Qt::NoPen);
    for (int ray = 0; ray < rays; ray += 2) {
        painter.setBrush(glow(centre, 430, QColor(255, 170, 80, 120)));
        painter.drawPath(wedge(centre, 430, ray * span, span));
    }
    fillGlow(painter, centre, 160, QColor(255, 200, 130, 110));
}

// The save button's floppy disk: blue case, metal shutter, paper label.
void drawFloppy(QPainter& painter) {
    const QPolygonF caseOutline = polygon({{2.5, 4},
                                           {4, 2.5},
                                           {25.5, 2.5},
                                           {29.5, 6.5},
                                           {29.5, 28},
                                           {28, 29.5},
                                           {4, 29.5},
                                           {2.5, 28}});
    painter.setPen(QPen(QColor(12, 28, 78), 1));
    painter.setBrush(verticalGradient(2, 30, QColor(58, 104, 200), QColor(24, 52, 130)));
    painter.drawPolygon(caseOutline);

    painter.setPen(QPen(QColor(90, 96, 110), 1));
    painter.setBrush(verticalGradient(3, 12, QColor(236, 238, 244), QColor(160, 166, 178)));
    painter.drawRect(QRectF(8.5, 2.5, 15, 9));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 56, 100));
    painter.drawRect(QRectF(18, 4, 3, 6));

    painter.setPen(QPen(QColor(150, 150, 140), 1));
    painter.setBrush(QColor(250, 250, 244));
    painter.drawRect(QRectF(6.5, 16.5, 19, 13));
    painter.setPen(QPen(QColor(170, 180, 200), 1));
    for (const double y : {20.5, 23.5, 26.5}) {
        painter.drawLine(QPointF(9, y), QPointF(23, y));
    }
    painter.setPen(QPen(QColor(220, 60, 50), 1));
    painter.drawLine(QPointF(7, 17.5), QPointF(25, 17.5));
}

// ---- Axial gap and angular misalignment calculation windows (TForm3, TForm8) ----

const QColor dimensionRed(210, 16, 16);

QPen centreLinePen() {
    QPen pen(Qt::black, 0.9);
    pen.setDashPattern({14, 3, 2, 3});
    return pen;
}

QPen continuationPen() {
    QPen pen(Qt::black, 0.9);
    pen.setDashPattern({5, 4});
    return pen;
}

void drawRedLetter(QPainter& painter, QPointF baseline, const QString& letter) {
    painter.setPen(dimensionRed);
    painter.setFont(font("Liberation Serif", 22, false, true));
    painter.drawText(baseline, letter);
}

// The angular window's background: the same shattered pane, tinted a cool grey-blue.
void drawTiltBackground(QPainter& painter) {
    drawRadialBackground(painter);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(painter.viewport(), QColor(206, 218, 240));
}

// Two fibres on one axis with a gap between their end faces: the dimension z spans the gap
// above the fibres, the arrow a the core radius of the left one.
void drawGapDrawing(QPainter& painter) {
    const double axis = 104;
    const Fibre leftFibre{26, 196, axis, 48, 22};
    const Fibre rightFibre{262, 432, axis, 48, 22};
    const QPen outline(Qt::black, 1.6);
    const QPen coreLine(Qt::black, 1.0);
    drawFibre(painter, leftFibre, outline, coreLine);
    drawFibre(painter, rightFibre, outline, coreLine);

    painter.setPen(centreLinePen());
    painter.drawLine(QPointF(4, axis), QPointF(453, axis));

    // Extension lines from the end faces up to the dimension line of the gap.
    const double top = axis - leftFibre.claddingRadius;
    const double dimensionY = 16;
    painter.setPen(QPen(Qt::black, 0.8));
    for (const double face : {leftFibre.right, rightFibre.left})
        painter.drawLine(QPointF(face, top - 4), QPointF(face, dimensionY - 6));

    painter.setPen(QPen(dimensionRed, 1.3));
    painter.setBrush(dimensionRed);
    drawArrow(painter, QPointF(leftFibre.right, dimensionY), QPointF(rightFibre.left, dimensionY),
              true);
    const double radiusArrowX = 110;
    drawArrow(painter, QPointF(radiusArrowX, axis),
              QPointF(radiusArrowX, axis - leftFibre.coreRadius), true);
    drawRedLetter(painter, QPointF((leftFibre.right + rightFibre.left) / 2 - 5, dimensionY + 22),
                  QStringLiteral("z"));
    drawRedLetter(painter, QPointF(radiusArrowX + 6, axis - 6), QStringLiteral("a"));
}

// Two fibres meeting end to end, the right one tilted downwards by theta about the lower edge
// of the joint, so the end faces touch there and open a thin wedge above; a dashed line carries
// the left fibre's axis on, and a red arc from it to the tilted axis marks the angle.
void drawTiltDrawing(QPainter& painter) {
    const Fibre leftFibre{26, 200, 84, 48, 22};
    const Fibre tiltedFibre{leftFibre.right, leftFibre.right + 166, leftFibre.axis, 48, 22};
    const QPointF pivot(leftFibre.right, leftFibre.axis + leftFibre.claddingRadius);
    constexpr double tilt = 18;
    const QPen outline(Qt::black, 1.6);
    const QPen coreLine(Qt::black, 1.0);

    QTransform tilted;
    tilted.translate(pivot.x(), pivot.y());
    tilted.rotate(tilt);
    tilted.translate(-pivot.x(), -pivot.y());
    painter.save();
    painter.setTransform(tilted);
    drawFibre(painter, tiltedFibre, outline, coreLine);
    painter.setPen(centreLinePen());
    painter.drawLine(QPointF(tiltedFibre.left - 20, tiltedFibre.axis),
                     QPointF(tiltedFibre.right + 66, tiltedFibre.axis));
    painter.restore();

    drawFibre(painter, leftFibre, outline, coreLine);
    painter.setPen(centreLinePen());
    painter.drawLine(QPointF(4, leftFibre.axis), QPointF(leftFibre.right + 4, leftFibre.axis));
    painter.setPen(continuationPen());
    painter.drawLine(QPointF(leftFibre.right + 4, leftFibre.axis), QPointF(444, leftFibre.axis));

    // The angle's vertex: where the tilted axis crosses the left fibre's.
    const QPointF tiltedCentre = tilted.map(QPointF(tiltedFibre.left, tiltedFibre.axis));
    const double back = (tiltedCentre.y() - leftFibre.axis) / std::sin(radians(tilt));
    const QPointF vertex(tiltedCentre.x() - back * std::cos(radians(tilt)), leftFibre.axis);
    constexpr double arcRadius = 200;
    painter.setPen(QPen(dimensionRed, 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(
        QRectF(vertex.x() - arcRadius, vertex.y() - arcRadius, 2 * arcRadius, 2 * arcRadius), 0,
        static_cast<int>(-tilt * 16));
    drawRedLetter(painter, polarPoint(vertex, arcRadius + 7, tilt / 2) + QPointF(0, 8),
                  QString(QChar(0x03B8)));
}

// The theta of the angular window's legend, its baseline level with the legend's text.
void drawTheta(QPainter& painter) {
    painter.setPen(Qt::black);
    painter.setFont(font("Liberation Serif", 24, false, true));
    painter.drawText(QPointF(9, 20), QString(QChar(0x03B8)));
}
// ---- Parameter windows (TForm9, TForm10, TForm11) ----

// Blue-grey glass splinters: long thin shards strewn over a cool ground, each with a lit edge;
// kept light so that black captions read anywhere on it.
void drawParameterBackground(QPainter& painter) {
    Random random(9011);
    const QRectF area = painter.viewport();
    painter.fillRect(
        area, verticalGradient(0, area.height(), QColor(206, 216, 228), QColor(178, 192, 210)));
    constexpr int shardCount = 140;
    for (int shard = 0; shard < shardCount; ++shard) {
        const QPointF centre(random.uniform(-30, area.width() + 30),
                             random.uniform(-30, area.height() + 30));
        const double direction = random.uniform(0, 180);
        const double length = random.uniform(30, 150);
        const double width = random.uniform(4, 22);
        const QPointF tip = polarPoint(centre, length / 2, direction);
        const QPointF tail = polarPoint(centre, length / 2, direction + 180);
        const QPointF side =
            polarPoint(centre, width / 2, direction + 90 + random.uniform(-20, 20));
        const QPointF otherSide = polarPoint(centre, width / 3, direction - 90);
        const QPolygonF outline = polygon({tip, side, tail, otherSide});
        const int blue = static_cast<int>(random.uniform(196, 236));
        const int alpha = static_cast<int>(random.uniform(70, 150));
        QLinearGradient sheen(tip, tail);
        sheen.setColorAt(0, QColor(blue - 16, blue - 8, blue + 16 > 255 ? 255 : blue + 16, alpha));
        sheen.setColorAt(1, QColor(blue - 46, blue - 36, blue - 18, alpha));
        painter.setPen(QPen(QColor(96, 110, 134, 90), 1.0));
        painter.setBrush(sheen);
        painter.drawPolygon(outline);
        painter.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
        painter.drawLine(tip, side);
    }
    // A soft light from the upper left, over the shards.
    fillGlow(painter, QPointF(area.width() * 0.2, area.height() * 0.1), 360,
             QColor(255, 255, 255, 70));
}

// The parameter windows' save button: a green floppy disk with a metal shutter and a label.
void drawGreenFloppy(QPainter& painter) {
    const QPolygonF caseOutline = polygon(
        {{3.5, 5}, {5, 3.5}, {29, 3.5}, {33.5, 8}, {33.5, 32}, {32, 33.5}, {5, 33.5}, {3.5, 32}});
    painter.setPen(QPen(QColor(14, 62, 24), 1));
    painter.setBrush(verticalGradient(3, 34, QColor(84, 184, 88), QColor(30, 112, 44)));
    painter.drawPolygon(caseOutline);

    painter.setPen(QPen(QColor(90, 98, 104), 1));
    painter.setBrush(verticalGradient(4, 14, QColor(238, 240, 242), QColor(158, 166, 172)));
    painter.drawRect(QRectF(10.5, 3.5, 16, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(24, 70, 34));
    painter.drawRect(QRectF(21, 5, 3, 7));

    painter.setPen(QPen(QColor(140, 150, 136), 1));
    painter.setBrush(QColor(250, 252, 246));
    painter.drawRect(QRectF(8.5, 19.5, 20, 14));
    painter.setPen(QPen(QColor(168, 186, 170), 1));
    for (const double y : {24.5, 27.5, 30.5}) {
        painter.drawLine(QPointF(11, y), QPointF(26, y));
    }
    painter.setPen(QPen(QColor(40, 140, 60), 1));
    painter.drawLine(QPointF(9, 20.5), QPointF(28, 20.5));
}

// ---- End of the parameter windows ----

struct Picture {
    const char* name;
    QSize size;
    QColor ground;
    void (*draw)(QPainter&);
};

QImage paintPicture(const Picture& picture) {
    const bool opaque = picture.ground.alpha() == 255;
    QImage image(picture.size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(picture.ground);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    picture.draw(painter);
    painter.end();
    return image;
}

// Shaded backgrounds go out as JPEG; line art and pictures with transparency as lossless PNG.
bool writePicture(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (name.endsWith(QLatin1String(".jpg"))) {
        return image.save(path, "JPG", jpegQuality);
    }
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures <folder>\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "draw_pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    const QColor clear = Qt::transparent;
    const Picture pictures[] = {
        {"main_background.jpg", {620, 418}, Qt::white, drawMainBackground},
        {"about_background.jpg", {512, 384}, Qt::black, drawAboutBackground},
        {"about_inscription.png", {145, 25}, clear, drawAboutInscription},
        {"notice_background.jpg", {313, 105}, Qt::white, [](QPainter&) { /* white ground */ }},
        {"notice_icon.png", {65, 65}, clear, drawNoticeIcon},
        {"ok_tick.png", {20, 20}, clear, drawOkTick},
        {"abort_cross.png", {20, 20}, clear, drawAbortCross},
        {"radial_background.jpg", {601, 561}, Qt::lightGray, drawRadialBackground},
        {"white_panel.png", {505, 305}, Qt::white, drawWhitePanel},
        {"radial_drawing.png", {464, 214}, clear, drawRadialDrawing},
        {"save_background.jpg", {369, 289}, Qt::white, drawSaveBackground},
        {"floppy.png", {32, 32}, clear, drawFloppy},
        {"tilt_background.jpg", {601, 561}, Qt::lightGray, drawTiltBackground},
        {"gap_drawing.png", {457, 177}, clear, drawGapDrawing},
        {"tilt_drawing.png", {449, 249}, clear, drawTiltDrawing},
        {"theta.png", {33, 41}, clear, drawTheta},
        {"parameter_background.jpg", {507, 327}, Qt::lightGray, drawParameterBackground},
        {"green_floppy.png", {37, 37}, clear, drawGreenFloppy},
    };
    for (const Picture& picture : pictures) {
        if (!writePicture(paintPicture(picture), folder, QString::fromLatin1(picture.name))) {
            std::fprintf(stderr, "draw_pictures: cannot write %s\n", picture.name);
            return 1;
        }
    }
    if (!drawApplicationIcon(folder)) {
        std::fprintf(stderr, "draw_pictures: cannot write the application icon\n");
        return 1;
    }
    return 0;
}
