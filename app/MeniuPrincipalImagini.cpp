/*
 * Supplies the launcher's pictures, from a file when one can be loaded and otherwise drawn with
 * QPainter. ImagineMeniu tries the folder first, then finds the name in a table that gives a
 * drawing and a look. DeseneazaButonMeniu paints the frame, lets Pictograma add the symbol and
 * writes the title below it, while the emblem has a drawing of its own. The painter is shared by
 * these steps, so each sets the pen and brush it needs.
 */
#include "MeniuPrincipalImagini.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

const QColor Cerneala(0x1f, 0x3b, 0x63);

// The switch has no default, so a compiler can warn when a new DesenMeniu value lacks a title. The
// return after it serves a value outside the enum.
QString Titlu(DesenMeniu d)
{
    switch (d) {
    case DesenMeniu::ListaContracte: return QStringLiteral("Lista persoane");
    case DesenMeniu::InregistrarePlati: return QStringLiteral("Plati");
    case DesenMeniu::Configurari: return QStringLiteral("Configurari");
    case DesenMeniu::Rapoarte: return QStringLiteral("Rapoarte");
    case DesenMeniu::DispozitiaPrimarului: return QStringLiteral("Dispozitii");
    case DesenMeniu::Orar: return QStringLiteral("Ore de munca");
    case DesenMeniu::Exit: return QStringLiteral("Iesire");
    case DesenMeniu::Sigla: return QString();
    }
    return QString();
}

// Draws a head centred on cap and a body below it, both scaled by r. With cap (30, 30) and r 7 the
// head ends at y 37, and the body runs from y 38.75 to 55.55 and from x 18.1 to 41.9, leaving a
// gap of a quarter of r at the neck.
void Persoana(QPainter &p, QPointF cap, qreal r, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(cap, r, r);
    QPainterPath corp;
    corp.addRoundedRect(QRectF(cap.x() - r * 1.7, cap.y() + r * 1.25, r * 3.4, r * 2.4), r, r);
    p.drawPath(corp);
}

// Paints the symbol in the upper part of the 100 x 100 button. The shapes stay above y 68, where
// the title's rectangle begins, and a new symbol has to do the same. The pen and brush are left as
// last set, so the caller chooses its own pen afterwards.
void Pictograma(QPainter &p, DesenMeniu d)
{
    const QColor albastru(0x2e, 0x6d, 0xb4), verde(0x3f, 0x8f, 0x4f), rosu(0xc0, 0x39, 0x2b), auriu(0xe0, 0xa8, 0x2e);
    switch (d) {
    case DesenMeniu::ListaContracte:
        p.setPen(QPen(Cerneala, 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(40, 14, 38, 46), 3, 3);
        p.setPen(QPen(albastru, 2.5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(46, 22 + i * 8), QPointF(72, 22 + i * 8));
        // The order is the depth: the figures cover the left edge of the sheet, and the second
        // stands in front of the first.
        Persoana(p, QPointF(30, 30), 7, verde);
        Persoana(p, QPointF(44, 40), 6, albastru);
        break;
    case DesenMeniu::InregistrarePlati:
        p.setPen(QPen(verde.darker(140), 1.5));
        p.setBrush(QColor(0xcf, 0xe8, 0xc8));
        p.drawRoundedRect(QRectF(22, 18, 50, 28), 3, 3);
        p.setBrush(verde);
        p.drawEllipse(QPointF(47, 32), 8, 8);
        p.setPen(QPen(auriu.darker(150), 1.5));
        p.setBrush(auriu);
        // Stacks the coins from the bottom up, with tops at y 50, 44, 38 and 32. Each is 10 high
        // and rises by 6, so it hides 4 pixels of the one under it.
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QRectF(52, 50 - i * 6, 28, 10));
        break;
    case DesenMeniu::Configurari: {
        p.save();
        // Moves the origin to the middle of the wheel, because rotate() turns about the origin.
        p.translate(50, 37);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5d, 0x6d, 0x7e));
        // Eight teeth at 45 degrees make the full circle. A tooth reaches inward to 14 from the
        // centre and the disc drawn next has radius 19, so no gap shows between them.
        for (int i = 0; i < 8; ++i) {
            p.drawRoundedRect(QRectF(-5, -26, 10, 12), 2, 2);
            p.rotate(45);
        }
        p.drawEllipse(QPointF(0, 0), 19, 19);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(0, 0), 8, 8);
        // Without this the title, drawn later with the same painter, would be shifted by (50, 37).
        p.restore();
        break;
    }
    case DesenMeniu::Rapoarte:
        p.setPen(QPen(Cerneala, 2));
        p.drawLine(QPointF(22, 60), QPointF(80, 60));
        p.drawLine(QPointF(22, 60), QPointF(22, 12));
        p.setPen(Qt::NoPen);
        {
            const int h[] = {18, 32, 24, 42};
            const QColor c[] = {albastru, verde, auriu, rosu};
            for (int i = 0; i < 4; ++i) {
                p.setBrush(c[i]);
                // y grows downward, so a bar starts at 60 minus its height to stand on the axis.
                // For i = 1 it starts at (41, 28) and is 32 high, ending at 60.
                p.drawRect(QRectF(28 + i * 13, 60 - h[i], 9, h[i]));
            }
        }
        break;
    case DesenMeniu::DispozitiaPrimarului: {
        QPainterPath foaie;
        // The outline skips the upper right corner, from (62, 10) to (74, 22); the two short lines
        // after it draw the fold.
        foaie.moveTo(28, 10);
        foaie.lineTo(62, 10);
        foaie.lineTo(74, 22);
        foaie.lineTo(74, 62);
        foaie.lineTo(28, 62);
        foaie.closeSubpath();
        p.setPen(QPen(Cerneala, 1.5));
        p.setBrush(Qt::white);
        p.drawPath(foaie);
        p.drawLine(QPointF(62, 10), QPointF(62, 22));
        p.drawLine(QPointF(62, 22), QPointF(74, 22));
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(34, 22 + i * 8), QPointF(58, 22 + i * 8));
        p.setPen(QPen(rosu.darker(130), 1.5));
        p.setBrush(rosu);
        p.drawEllipse(QPointF(62, 52), 9, 9);
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(62, 52), 5, 5);
        break;
    }
    case DesenMeniu::Orar:
        p.setPen(QPen(Cerneala, 2.5));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(50, 37), 24, 24);
        p.setPen(QPen(Cerneala, 2));
        for (int i = 0; i < 12; ++i) {
            // The angle runs clockwise from twelve o'clock, hence sine for x and minus cosine for
            // y. For i = 3 it is 90 degrees, and the mark goes from (69, 37) to (72, 37).
            const qreal a = qDegreesToRadians(i * 30.0);
            p.drawLine(QPointF(50 + 19 * qSin(a), 37 - 19 * qCos(a)), QPointF(50 + 22 * qSin(a), 37 - 22 * qCos(a)));
        }
        p.setPen(QPen(albastru, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(50, 37), QPointF(50, 22));
        p.setPen(QPen(rosu, 2.5, Qt::SolidLine, Qt::RoundCap));
        // This end point lies about 120 degrees from the top, so the hands show four o'clock.
        p.drawLine(QPointF(50, 37), QPointF(62, 44));
        break;
    case DesenMeniu::Exit: {
        p.setPen(QPen(Cerneala, 1.5));
        p.setBrush(QColor(0x9c, 0x6b, 0x3f));
        p.drawRect(QRectF(26, 12, 30, 50));
        p.setBrush(QColor(0xf2, 0xd0, 0x6b));
        p.drawEllipse(QPointF(50, 38), 2.5, 2.5);
        p.setPen(QPen(rosu, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(54, 37), QPointF(78, 37));
        p.drawLine(QPointF(70, 28), QPointF(79, 37));
        p.drawLine(QPointF(70, 46), QPointF(79, 37));
        break;
    }
    // Present to keep the switch complete: DeseneazaButonMeniu returns the emblem before it gets
    // here.
    case DesenMeniu::Sigla:
        break;
    }
}

QPixmap Sigla()
{
    QPixmap pm(100, 100);
    // The same grey as the launcher's background, so the corners around the shield do not show.
    pm.fill(QColor(240, 240, 240));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath scut;
    scut.moveTo(50, 8);
    scut.lineTo(82, 18);
    // The two curves mirror each other about x = 50 and meet in the tip at (50, 86).
    scut.quadTo(82, 62, 50, 86);
    scut.quadTo(18, 62, 18, 18);
    scut.closeSubpath();
    QLinearGradient g(0, 8, 0, 86);
    g.setColorAt(0, QColor(0x3d, 0x7c, 0xc4));
    g.setColorAt(1, QColor(0x1f, 0x3b, 0x63));
    p.setPen(QPen(QColor(0xe0, 0xa8, 0x2e), 2.5));
    p.setBrush(g);
    p.drawPath(scut);
    QFont f = p.font();
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(18, 14, 64, 52), Qt::AlignCenter, QStringLiteral("V"));
    f.setPixelSize(11);
    // The painter holds a copy of the font, so the smaller size counts only once it is set again.
    p.setFont(f);
    p.drawText(QRectF(18, 56, 64, 16), Qt::AlignCenter, QStringLiteral("Velor"));
    return pm;
}

struct FisierImagine
{
    const char *Nume;
    DesenMeniu Desen;
    bool CuMouse;
};

// Ties each file name to the drawing that stands in for it. Orar and Sigla have no entry, so
// ImagineMeniu can give them from no drawn fallback.
const FisierImagine Fisiere[] = {
    {"ButonListaContracteCuMousePeEl.jpg", DesenMeniu::ListaContracte, true},
    {"ButonListaContracteLiber.jpg", DesenMeniu::ListaContracte, false},
    {"ButonInregistrarePlatiCuMousePeEl.jpg", DesenMeniu::InregistrarePlati, true},
    {"ButonInregistrarePlatiLiber.jpg", DesenMeniu::InregistrarePlati, false},
    {"ButonConfigurariCuMousePeEl.jpg", DesenMeniu::Configurari, true},
    {"ButonConfigurariLiber.jpg", DesenMeniu::Configurari, false},
    {"ButonRapoarteCuMousePeEl.jpg", DesenMeniu::Rapoarte, true},
    {"ButonRapoarteLiber.jpg", DesenMeniu::Rapoarte, false},
    {"ButonDispozitiaPrimaruluiCuMousePeEl.jpg", DesenMeniu::DispozitiaPrimarului, true},
    {"ButonDispozitiaPrimaruluiLiber.jpg", DesenMeniu::DispozitiaPrimarului, false},
    {"ButonExitCuMousePeEl.jpg", DesenMeniu::Exit, true},
    {"ButonExitLiber.jpg", DesenMeniu::Exit, false},
};

} // namespace

QPixmap DeseneazaButonMeniu(DesenMeniu desen, bool cuMouse)
{
    // The emblem has no frame, no title and no second look, so cuMouse is not used for it.
    if (desen == DesenMeniu::Sigla)
        return Sigla();
    QPixmap pm(100, 100);
    pm.fill(QColor(240, 240, 240));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 2, 0, 98);
    if (cuMouse) {
        g.setColorAt(0, QColor(0xff, 0xf8, 0xe4));
        g.setColorAt(1, QColor(0xff, 0xd8, 0x8a));
        p.setPen(QPen(QColor(0xd1, 0x9a, 0x2a), 2));
    } else {
        g.setColorAt(0, QColor(0xfb, 0xfc, 0xfe));
        g.setColorAt(1, QColor(0xd4, 0xe0, 0xef));
        p.setPen(QPen(QColor(0x8a, 0xa4, 0xc4), 1.5));
    }
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, 96, 96), 10, 10);
    Pictograma(p, desen);
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Cerneala);
    p.drawText(QRectF(4, 68, 92, 26), Qt::AlignCenter | Qt::TextWordWrap, Titlu(desen));
    return pm;
}

QString DosarImaginiMeniu()
{
    // cleanPath removes the ".." from the text alone and does not check that the folder exists: a
    // program in /opt/velor/bin gives /opt/velor/Imagini.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Imagini"));
}

QPixmap ImagineMeniu(const QString &fisier)
{
    const QString cale = QDir(DosarImaginiMeniu()).filePath(fisier);
    if (QFileInfo::exists(cale)) {
        QPixmap pm(cale);
        // A file that exists but cannot be decoded gives a null pixmap and falls through to the
        // drawn picture.
        if (!pm.isNull())
            return pm;
    }
    for (const auto &f : Fisiere)
        if (fisier.compare(QLatin1String(f.Nume), Qt::CaseInsensitive) == 0)
            return DeseneazaButonMeniu(f.Desen, f.CuMouse);
    return {};
}
