#pragma once

// moc cannot parse <compare>, which the amount type brings in
#ifndef Q_MOC_RUN
#include "UKebEditorsLogica.h"
#endif

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QWidget>

// The system's own single-line edit controls, drawn by the program.

class TKebColorVariation
{
public:
    QColor BaseColor;
    TKebColorVariationEnum Variation = cvNoVariation;
    QColor GetColor() const { return AplicaVariatie(BaseColor, Variation); }
};

struct TKebTextEditStyle
{
    TKebColorVariation BkColor;
    TKebColorVariation BorderColor;
    TKebColorVariation FontColor;
    int BorderWidth = 1;
    QFont Font;
};

// The six looks every control shares.
class TKebTextEditStyleRepository
{
public:
    TKebTextEditStyleRepository();
    TKebTextEditStyle Cold, Hot, Hover, ReadOnlyCold, ReadOnlyHot, ReadOnlyHover;
};

class TKebBaseControl : public QWidget
{
    Q_OBJECT
public:
    explicit TKebBaseControl(QWidget *parent = nullptr);
    // The next sibling in the parent's focus order gets the focus; at the last one nothing happens.
    virtual void FocusNext();
    static QString Version() { return QStringLiteral("Keb edit controls 1.0"); }
};

class TKebFieldBasedControl : public TKebBaseControl
{
    Q_OBJECT
public:
    explicit TKebFieldBasedControl(QWidget *parent = nullptr);

    TKebTextEditState State() const { return FState; }
    virtual void SetState(TKebTextEditState State);
    // Raises std::invalid_argument("Don't know state") outside the six.
    virtual const TKebTextEditStyle &GetStyleForState(TKebTextEditState State) const;
    static TKebTextEditStyleRepository &CStyle();
    // Font and text colour of a state on a painter that draws elsewhere (a list cell drawn like an edit).
    void PrepareFontOnForeignCanvas(QPainter &Canvas, TKebTextEditState State) const;

    void DoOnDown() { emit OnDown(); }
    void DoOnLeft() { emit OnLeft(); }
    void DoOnRight() { emit OnRight(); }
    void DoOnUp() { emit OnUp(); }

    QColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(const QColor &c) { FDisabledColor = c; update(); }
    bool HideTextWhenDisabled() const { return FHideTextWhenDisabled; }
    void SetHideTextWhenDisabled(bool v) { FHideTextWhenDisabled = v; update(); }

signals:
    void OnUp();
    void OnDown();
    void OnLeft();
    void OnRight();

protected:
    virtual void PaintFrame(QPainter &p, TKebTextEditState State);
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

    TKebTextEditState FState = tsCold;
    QColor FDisabledColor;
    bool FHideTextWhenDisabled = false;
};

class TKebCustomTextEdit : public TKebFieldBasedControl
{
    Q_OBJECT
public:
    explicit TKebCustomTextEdit(QWidget *parent = nullptr);

    QString Text() const { return m_edit.Text; }
    void SetText(const QString &Text);
    // Replaces the selection the way typing does.
    void SetCellText(const QString &piece);

    int CellStart() const { return m_edit.CellStart; }
    int CellLength() const { return m_edit.CellLength; }
    QString SelectedText() const { return m_edit.TextSelectat(); }
    void SetSelection(int cellStart, int cellLength);

    bool KeepSelection() const { return FKeepSelection; }
    void SetKeepSelection(bool v) { FKeepSelection = v; update(); }
    bool RightAlignNonEdit() const { return FRightAlignNonEdit; }
    void SetRightAlignNonEdit(bool v) { FRightAlignNonEdit = v; update(); }
    bool AutoSelectOnEnter() const { return FAutoSelectOnEnter; }
    void SetAutoSelectOnEnter(bool v) { FAutoSelectOnEnter = v; }

    // Refuses what would not fit the box; subclasses add their own rules first.
    virtual bool AcceptText(QString &Text);

    // Room for six digits at least: a layout never squeezes the box below what a clerk types in it, since
    // typing that does not fit is refused.
    QSize minimumSizeHint() const override;

signals:
    void OnChange();

protected:
    virtual void PaintText(QPainter &p, TKebTextEditState State);
    virtual void AdjustFontColor(QPainter &p, TKebTextEditState State, int Flag);
    int TextLeft(TKebTextEditState State) const;

    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

    TKebStareEditare m_edit;
    bool FKeepSelection = false;
    bool FRightAlignNonEdit = false;
    bool FAutoSelectOnEnter = true;

private:
    TKebStareEditare::Acceptor acceptor();
    void aplica(bool schimbat);
    int latime(const QString &t) const;
    int celulaLaX(qreal x) const;

    // A press whose button is still down and that must not move the caret: the first click (ClicDeFocus.h)
    // or a double click's.
    enum class ApasareTinuta { Niciuna, DeFocus, DubluClic };
    ApasareTinuta m_apasare = ApasareTinuta::Niciuna;
    QPointF m_undeApasat;
};

class TKebTextEdit : public TKebCustomTextEdit
{
    Q_OBJECT
public:
    explicit TKebTextEdit(QWidget *parent = nullptr) : TKebCustomTextEdit(parent) {}
};

class TKebNumEdit : public TKebTextEdit
{
    Q_OBJECT
public:
    explicit TKebNumEdit(QWidget *parent = nullptr);

    bool AcceptText(QString &Text) override;

    bool NoDots() const { return FNoDots; }
    void SetNoDots(bool v) { FNoDots = v; update(); }
    int NrCifreDupaVirgula() const { return FNrCifreDupaVirgula; }
    void SetNrCifreDupaVirgula(int v) { FNrCifreDupaVirgula = v; }

    Currency AsCurrency() const { return NumTextCaCurrency(Text()); }
    void SetAsCurrency(Currency v) { SetText(CurrencyCaNumText(v, FNrCifreDupaVirgula)); }
    int64_t FaraZecimale() const { return NumTextFaraZecimale(Text()); }
    void SetFaraZecimale(int64_t v) { SetText(QString::number(v)); }
    int64_t CuDouaZecimale() const { return NumTextCuZecimale(Text(), 2); }
    void SetCuDouaZecimale(int64_t v) { SetText(ZecimaleCaNumText(v, 2)); }
    int64_t CuPatruZecimale() const { return NumTextCuZecimale(Text(), 4); }
    void SetCuPatruZecimale(int64_t v) { SetText(ZecimaleCaNumText(v, 4)); }
    int64_t CuDoiPatruZecimale() const { return CuDouaZecimale() * 100; }
    void SetCuDoiPatruZecimale(int64_t v) { SetCuDouaZecimale(v / 100); }

protected:
    void PaintText(QPainter &p, TKebTextEditState State) override;
    void AdjustFontColor(QPainter &p, TKebTextEditState State, int Flag) override;

private:
    bool FNoDots = false;
    int FNrCifreDupaVirgula = 2;
};
