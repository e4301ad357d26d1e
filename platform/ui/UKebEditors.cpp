/*
 * Implements single-line text and number boxes that do their own editing and painting. Keys, mouse
 * and focus act on m_edit, which holds the text, cursor and selection; changes of text go through
 * acceptor() to the virtual AcceptText, and aplica() then repaints and reports them. FState
 * follows the mouse and the focus and picks the style from one repository shared by the controls.
 * The number box adds its own acceptance rule and draws its marks over the finished text.
 */
#include "UKebEditors.h"

#include "ClicDeFocus.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// Reads the Active group, so the colours stay the same while the window is inactive.
QColor culoareSistem(QPalette::ColorRole rol)
{
    return QApplication::palette().color(QPalette::Active, rol);
}

TKebTextEditStyle stilComun()
{
    TKebTextEditStyle s;
    s.BorderColor.BaseColor = culoareSistem(QPalette::Dark);
    s.BorderWidth = 1;
    s.FontColor.BaseColor = culoareSistem(QPalette::Text);
    s.Font = QFont(QStringLiteral("Arial"), 9);
    s.BkColor.BaseColor = culoareSistem(QPalette::Base);
    return s;
}

} // namespace

// The palette is read once, here; the styles keep those base colours for as long as the repository
// lives. Each state starts from the common style and changes just what sets it apart.
TKebTextEditStyleRepository::TKebTextEditStyleRepository()
{
    const QColor fereastra = culoareSistem(QPalette::Base);
    const QColor buton = culoareSistem(QPalette::Button);

    Cold = stilComun();
    // A slightly yellowish background: white (255, 255, 255) becomes (255, 255, 250). qMax keeps
    // blue from going below 0 on dark palettes.
    Cold.BkColor.BaseColor = QColor(fereastra.red(), fereastra.green(), qMax(0, fereastra.blue() - 5));

    Hover = stilComun();
    Hover.BkColor.Variation = cvLiteGreen;
    Hover.BorderColor.Variation = cvLiteGreen;

    Hot = stilComun();
    Hot.BkColor.Variation = cvLiteLiteBlue;
    Hot.BorderColor.BaseColor = Qt::black;
    Hot.BorderWidth = 2;

    ReadOnlyCold = stilComun();
    ReadOnlyCold.BkColor = {buton, cvLite};
    ReadOnlyHover = stilComun();
    ReadOnlyHover.BkColor = {buton, cvLiteRed};
    ReadOnlyHot = stilComun();
    ReadOnlyHot.BkColor = {buton, cvLiteLiteRed};
}

// ---- TKebBaseControl

TKebBaseControl::TKebBaseControl(QWidget *parent) : QWidget(parent) {}

// Moves to the next sibling in tab order that can take the focus, is enabled and is not hidden.
// There is no wrap: from the last sibling the focus stays where it is.
void TKebBaseControl::FocusNext()
{
    QWidget *parinte = parentWidget();
    if (!parinte)
        return;
    // the window's focus chain is circular: walk it once and keep our siblings in order
    QList<QWidget *> frati;
    QWidget *w = window();
    // The step comes before the test, so the walk starts just after the window and ends when it
    // comes round to it again.
    do {
        w = w->nextInFocusChain();
        if (w->parentWidget() == parinte && w->focusPolicy() != Qt::NoFocus && w->isEnabled()
            && w->isVisibleTo(parinte))
            frati.append(w);
    } while (w != window());
    const auto i = frati.indexOf(this);
    if (i >= 0 && i + 1 < frati.size())
        frati.at(i + 1)->setFocus(Qt::TabFocusReason);
}

// ---- TKebFieldBasedControl

TKebFieldBasedControl::TKebFieldBasedControl(QWidget *parent) : TKebBaseControl(parent)
{
    setMouseTracking(true);
}

// Built on the first call, when the application's palette can be read. The reference is to the
// shared object itself, so a style changed through it shows in every control at its next repaint.
TKebTextEditStyleRepository &TKebFieldBasedControl::CStyle()
{
    static std::unique_ptr<TKebTextEditStyleRepository> repository;
    if (!repository)
        repository = std::make_unique<TKebTextEditStyleRepository>();
    return *repository;
}

const TKebTextEditStyle &TKebFieldBasedControl::GetStyleForState(TKebTextEditState State) const
{
    auto &r = CStyle();
    switch (State) {
    case tsReadOnlyCold: return r.ReadOnlyCold;
    case tsReadOnlyHover: return r.ReadOnlyHover;
    case tsReadOnlyHot: return r.ReadOnlyHot;
    case tsCold: return r.Cold;
    case tsHover: return r.Hover;
    case tsHot: return r.Hot;
    }
    // Reached only by a value outside the listed states.
    throw std::invalid_argument("Don't know state");
}

void TKebFieldBasedControl::PrepareFontOnForeignCanvas(QPainter &Canvas, TKebTextEditState State) const
{
    const TKebTextEditStyle &s = GetStyleForState(State);
    Canvas.setFont(s.Font);
    Canvas.setPen(s.FontColor.GetColor());
}

void TKebFieldBasedControl::SetState(TKebTextEditState State)
{
    FState = State;
    update();
}

void TKebFieldBasedControl::PaintFrame(QPainter &p, TKebTextEditState State)
{
    const TKebTextEditStyle &s = GetStyleForState(State);
    QColor fond = s.BkColor.GetColor();
    if (!isEnabled() && FDisabledColor.isValid())
        fond = FDisabledColor;
    p.fillRect(rect(), fond);
    if (s.BorderWidth > 0) {
        QPen pen(s.BorderColor.GetColor(), s.BorderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A pen is centred on its line, so the rectangle moves in by half the width to keep the
        // whole border inside the control: 1 px for a width of 2, half a pixel for a width of 1.
        const qreal jumatate = s.BorderWidth / 2.0;
        p.drawRect(QRectF(rect()).adjusted(jumatate, jumatate, -jumatate, -jumatate));
    }
}

// The platform tells us when the mouse leaves, so no polling is needed.
void TKebFieldBasedControl::enterEvent(QEnterEvent *e)
{
    SetState(StareLaIntrareaMouseului(FState));
    TKebBaseControl::enterEvent(e);
}

void TKebFieldBasedControl::leaveEvent(QEvent *e)
{
    SetState(StareLaIesireaMouseului(FState));
    TKebBaseControl::leaveEvent(e);
}

// ---- TKebCustomTextEdit

TKebCustomTextEdit::TKebCustomTextEdit(QWidget *parent) : TKebFieldBasedControl(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setAttribute(Qt::WA_InputMethodEnabled);
    resize(100, 21);
    // the first click's rule follows the focus and the keys of every window
    ClicDeFocus::Instaleaza();
}

// The call is virtual, so a derived box's rules hold for typing, pasting, deleting and SetText
// alike. The text goes by reference, which lets an override alter it as well as refuse it.
TKebStareEditare::Acceptor TKebCustomTextEdit::acceptor()
{
    return [this](QString &t) { return AcceptText(t); };
}

// Measures with the font of the current state, so the result can change when FState does.
int TKebCustomTextEdit::latime(const QString &t) const
{
    return QFontMetrics(GetStyleForState(FState).Font, const_cast<TKebCustomTextEdit *>(this))
        .horizontalAdvance(t);
}

// Refuses a text that would not fit, as the box does not scroll. Before the widget is created its
// width is not consulted and any text passes. Later, with a width of 100 and no margins, 91 px of
// text is accepted (99 < 100) and 92 px is refused.
bool TKebCustomTextEdit::AcceptText(QString &Text)
{
    if (!testAttribute(Qt::WA_WState_Created))
        return true;
    return latime(Text) + 8 < contentsRect().width();
}

QSize TKebCustomTextEdit::minimumSizeHint() const
{
    // The extra is 9 and not 8 because AcceptText compares strictly: six digits of 42 px ask for
    // 51 px, and 42 + 8 < 51 holds.
    const QMargins m = contentsMargins();
    // as AcceptText measures: the text and 8 px inside the contents; no height of its own
    return QSize(latime(QStringLiteral("000000")) + 9 + m.left() + m.right(), 0);
}

// Repaints even when the text did not change, but emits OnChange only for a real change.
void TKebCustomTextEdit::aplica(bool schimbat)
{
    update();
    if (schimbat)
        emit OnChange();
}

void TKebCustomTextEdit::SetText(const QString &Text) { aplica(m_edit.SeteazaText(Text, acceptor())); }
void TKebCustomTextEdit::SetCellText(const QString &piece) { aplica(m_edit.InlocuiesteSelectia(piece, acceptor())); }

void TKebCustomTextEdit::SetSelection(int cellStart, int cellLength)
{
    m_edit.PuneCursorul(cellStart);
    // Cells count from 1, and the one past the last character is a valid end. In a five-letter
    // text, start 3 with length 10 ends at min(13, 6) = 6, so the length becomes 3; a negative
    // length selects leftwards, down to cell 1.
    m_edit.CellLength = qBound(1, m_edit.CellStart + cellLength, int(m_edit.Text.size()) + 1) - m_edit.CellStart;
    update();
}

void TKebCustomTextEdit::keyPressEvent(QKeyEvent *e)
{
    // Other modifiers, such as Alt or the keypad flag, are masked out. The three flags exclude one
    // another: ctrl is false while Shift is held too.
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const bool shift = mods == Qt::ShiftModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    const bool ctrlShift = mods == (Qt::ShiftModifier | Qt::ControlModifier);
    auto copiaza = [this] {
        if (m_edit.AreSelectie())
            QApplication::clipboard()->setText(m_edit.TextSelectat());
    };
    auto lipeste = [this] {
        const QString t = QApplication::clipboard()->text();
        if (!t.isEmpty())
            SetCellText(t);
    };

    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FocusNext();
        break;
    case Qt::Key_Backspace:
        aplica(m_edit.Backspace(acceptor()));
        break;
    case Qt::Key_Delete:
        // Shift+Delete cuts, so the copy must come before the removal. Ctrl+Delete copies and
        // leaves the text alone.
        if (shift) {
            copiaza();
            if (m_edit.AreSelectie())
                SetCellText(QString());
        } else if (ctrl) {
            copiaza();
        } else {
            aplica(m_edit.Sterge(acceptor()));
        }
        break;
    case Qt::Key_Insert:
        if (shift)
            lipeste();
        break;
    case Qt::Key_Home:
        shift ? m_edit.SelecteazaPanaLaInceput() : m_edit.Acasa();
        update();
        break;
    case Qt::Key_End:
        shift ? m_edit.SelecteazaPanaLaSfarsit() : m_edit.Sfarsit();
        update();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (ctrl || ctrlShift)
            m_edit.CuvantAnterior(ctrlShift);
        else if (shift)
            m_edit.MutaCapatulSelectiei(-1);
        else {
            // Up moves the cursor like Left, but OnUp goes out on every plain press, before the
            // move.
            if (e->key() == Qt::Key_Up)
                emit OnUp();
            // Stanga() must stay first in the condition: it moves the cursor for both keys, while
            // OnLeft is kept for the Left key when the call returns true.
            if (m_edit.Stanga() && e->key() == Qt::Key_Left)
                emit OnLeft();
        }
        update();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (ctrl || ctrlShift)
            m_edit.CuvantUrmator(ctrlShift);
        else if (shift)
            m_edit.MutaCapatulSelectiei(1);
        else {
            if (e->key() == Qt::Key_Down)
                emit OnDown();
            // Same order as for Left: Dreapta() has to run for Down as well, though only the Right
            // key can emit OnRight.
            if (m_edit.Dreapta() && e->key() == Qt::Key_Right)
                emit OnRight();
        }
        update();
        break;
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
        if (ctrl) {
            if (e->key() == Qt::Key_A) {
                m_edit.SelecteazaTot();
                update();
            } else if (e->key() == Qt::Key_C) {
                copiaza();
            } else if (e->key() == Qt::Key_V) {
                lipeste();
            } else {
                copiaza();
                if (m_edit.AreSelectie())
                    SetCellText(QString());
            }
            break;
        }
        // Without Ctrl alone these four are ordinary letters and are typed below.
        [[fallthrough]];
    default: {
        const QString t = e->text();
        // Takes one printable UTF-16 unit. Control characters fall outside the range: Escape
        // carries code 27 and goes on to the base class.
        if (!ctrl && !ctrlShift && t.size() == 1 && t.at(0).unicode() >= 32 && t.at(0).unicode() != 127) {
            SetCellText(t);
            break;
        }
        TKebFieldBasedControl::keyPressEvent(e);
        // Leaves before accept() below, which would undo the base class's ignoring of the key; an
        // ignored key climbs to the parent, and so Escape can reach the window that PazaRenuntare
        // guards.
        return;
    }
    }
    e->accept();
}

// Where the text starts, for painting both text and cursor. Right-aligned text leaves 4 px at the
// edge: 30 px in a box of 100 starts at 66. While the box is hot the text starts at 4, whatever
// the alignment.
int TKebCustomTextEdit::TextLeft(TKebTextEditState State) const
{
    if (FRightAlignNonEdit && !EsteStareHot(State))
        return width() - 4 - latime(m_edit.Text);
    return 4;
}

int TKebCustomTextEdit::celulaLaX(qreal x) const
{
    return CelulaLaX(m_edit.Text, int(x), [this](const QString &t) { return latime(t); });
}

void TKebCustomTextEdit::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        TKebFieldBasedControl::mousePressEvent(e);
        return;
    }
    // m_apasare says what a held left button means to mouseMoveEvent: Niciuna lets a move extend
    // the selection, DeFocus waits for a real drag, DubluClic keeps the whole text selected until
    // the release.
    m_apasare = ApasareTinuta::Niciuna;
    if (!hasFocus()) {
        // an inactive window: its activation brings the focus, which selects
        setFocus(Qt::MouseFocusReason);
        return;
    }
    // Qt can give the focus before it delivers the press, so hasFocus() may already be true on the
    // click that brought it. This branch leaves the selection made by focusInEvent in place and
    // only notes where the press fell.
    if (ClicDeFocus::PrimulClic(this)) {
        m_apasare = ApasareTinuta::DeFocus;
        m_undeApasat = e->position();
        return;
    }
    m_edit.PuneCursorul(celulaLaX(e->position().x()));
    update();
}

void TKebCustomTextEdit::mouseMoveEvent(QMouseEvent *e)
{
    // A move without the button clears a press whose release did not arrive here.
    if (!(e->buttons() & Qt::LeftButton))
        m_apasare = ApasareTinuta::Niciuna;
    if (m_apasare == ApasareTinuta::DeFocus
        && (e->position() - m_undeApasat).manhattanLength() >= QApplication::startDragDistance()) {
        // a real drag selects from where the press fell
        m_apasare = ApasareTinuta::Niciuna;
        m_edit.PuneCursorul(celulaLaX(m_undeApasat.x()));
    }
    if ((e->buttons() & Qt::LeftButton) && EsteStareHot(FState) && m_apasare == ApasareTinuta::Niciuna) {
        // The length is signed and CellStart stays as the anchor: from cell 4, a pointer over cell
        // 2 gives -2. This runs in the same move that turned a focus click into a drag, so the
        // selection follows at once.
        m_edit.CellLength = celulaLaX(e->position().x()) - m_edit.CellStart;
        update();
    }
    TKebFieldBasedControl::mouseMoveEvent(e);
}

void TKebCustomTextEdit::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_apasare = ApasareTinuta::Niciuna;
    TKebFieldBasedControl::mouseReleaseEvent(e);
}

void TKebCustomTextEdit::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        TKebFieldBasedControl::mouseDoubleClickEvent(e);
        return;
    }
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    // Set after setFocus, because focusInEvent resets m_apasare.
    m_apasare = ApasareTinuta::DubluClic;
    m_edit.SelecteazaTot();
    update();
}

// The cursor or selection is set anew on each entry: the whole text, or the cursor at the end, as
// FAutoSelectOnEnter says.
void TKebCustomTextEdit::focusInEvent(QFocusEvent *e)
{
    m_apasare = ApasareTinuta::Niciuna;
    SetState(StareLaPrimireaFocusului(FState));
    if (FAutoSelectOnEnter)
        m_edit.SelecteazaTot();
    else
        m_edit.Sfarsit();
    update();
    TKebFieldBasedControl::focusInEvent(e);
}

// Leaves m_edit as it is, so PaintText can still show the selection in a fainter colour when
// FKeepSelection is set.
void TKebCustomTextEdit::focusOutEvent(QFocusEvent *e)
{
    m_apasare = ApasareTinuta::Niciuna;
    SetState(StareLaPierdereaFocusului(FState));
    TKebFieldBasedControl::focusOutEvent(e);
}

void TKebCustomTextEdit::AdjustFontColor(QPainter &, TKebTextEditState, int) {}

void TKebCustomTextEdit::PaintText(QPainter &p, TKebTextEditState State)
{
    const QString &t = m_edit.Text;
    const TKebTextEditStyle &s = GetStyleForState(State);
    p.setFont(s.Font);
    const QFontMetrics fm(s.Font, this);
    // Centres the line and finds its baseline: in a height of 21, a font 15 high with ascent 12
    // gives 3 + 12 = 15.
    const int baza = (height() - fm.height()) / 2 + fm.ascent();
    const bool hot = EsteStareHot(State);
    if (!t.isEmpty() && !(!isEnabled() && FHideTextWhenDisabled)) {
        const int inceput = m_edit.InceputSelectie();
        const int lungime = m_edit.LungimeSelectie();
        // Before, inside and after the selection: "12345" with start 1 and length 3 splits into
        // "1", "234" and "5". Empty pieces are skipped, and x carries on from one piece to the
        // next.
        const QString bucati[3] = {t.left(inceput), t.mid(inceput, lungime), t.mid(inceput + lungime)};
        int x = TextLeft(State);
        for (int i = 0; i < 3; ++i) {
            if (bucati[i].isEmpty())
                continue;
            const int w = fm.horizontalAdvance(bucati[i]);
            p.setPen(s.FontColor.GetColor());
            const bool selectie = i == 1;
            if (selectie && hot) {
                p.fillRect(QRect(x, (height() - fm.height()) / 2, w, fm.height()), culoareSistem(QPalette::Highlight));
                p.setPen(culoareSistem(QPalette::HighlightedText));
            } else if (selectie && FKeepSelection) {
                p.fillRect(QRect(x, (height() - fm.height()) / 2, w, fm.height()),
                           AplicaVariatie(culoareSistem(QPalette::Highlight), cvLiteBlue));
            }
            // Must come after the pen is set and before drawText, since an override changes the
            // colour by replacing the pen. The flag is 0 for the selected piece and 1 for the
            // others.
            AdjustFontColor(p, State, selectie ? 0 : 1);
            p.drawText(x, baza, bucati[i]);
            x += w;
        }
    }
    if (hot && hasFocus()) {
        // The cursor cell counts from 1, so cell 1 measures an empty text and stands at TextLeft.
        // This is outside the block above, so an empty box shows its cursor too.
        const int x = TextLeft(State) + fm.horizontalAdvance(t.left(m_edit.CelulaCursor() - 1));
        p.fillRect(QRect(x, 3, 2, height() - 6), s.FontColor.GetColor());
    }
}

void TKebCustomTextEdit::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The frame fills the whole rectangle, so it has to be painted before the text.
    PaintFrame(p, FState);
    PaintText(p, FState);
}

// ---- TKebNumEdit

TKebNumEdit::TKebNumEdit(QWidget *parent) : TKebTextEdit(parent)
{
    FRightAlignNonEdit = true;
}

bool TKebNumEdit::AcceptText(QString &Text)
{
    // The number's form is checked first; a text that fails is not measured for width.
    return AcceptaTextNumeric(Text, FNrCifreDupaVirgula) && TKebTextEdit::AcceptText(Text);
}

void TKebNumEdit::AdjustFontColor(QPainter &p, TKebTextEditState, int Flag)
{
    // Looks at the whole text, not the piece being drawn: every unselected piece of a negative
    // number turns red, even when the minus itself is selected.
    if (Flag == 1 && Text().contains(u'-'))
        p.setPen(Qt::red);
}

// The thousands marks are drawn, not stored, so Text() holds no separators for them. FNoDots
// leaves out the comma's line as well.
void TKebNumEdit::PaintText(QPainter &p, TKebTextEditState State)
{
    TKebTextEdit::PaintText(p, State);
    const QString t = Text();
    if (t.isEmpty() || FNoDots)
        return;
    const QFontMetrics fm(GetStyleForState(State).Font, this);
    const int stanga = TextLeft(State);
    const int jos = (height() - fm.height()) / 2 + fm.height();
    // Each mark is a 2 px square centred on the edge after character i, at the foot of the line:
    // index 0 in "1234" puts it between "1" and "2".
    for (int i : PozitiiMarcajeMii(t))
        p.fillRect(QRect(stanga + fm.horizontalAdvance(t.left(i + 1)) - 1, jos - 2, 2, 2), Qt::blue);
    const int virgula = t.indexOf(u',');
    if (virgula >= 0) {
        const int x = stanga + fm.horizontalAdvance(t.left(virgula + 1));
        // A thin line just after the comma, from mid-height down to 4 px above the bottom: in a
        // height of 21 it starts at 10 and is 7 px long.
        p.fillRect(QRect(x, height() / 2, 1, height() - 4 - height() / 2), Qt::red);
    }
}
