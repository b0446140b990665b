/*
 * The settings dialog. The constructor takes a copy of the session's settings, builds the controls
 * at design positions given in twips and divided by twips per pixel, fills the property grid, then
 * loads the controls from the settings. Colours and layer names are edited in working arrays, and
 * the other controls are read back only by Controlli. Save, Reset and Default colours act on the
 * session's settings while the dialog is open. MostraImpostazioni runs the dialog and hands the
 * way it closed, the control values and the copy taken at start to ChiudiImpostazioni.
 */
#include "ui/Form2.h"

#include "interaction/ChiusuraImpostazioni.h"
#include "interaction/GrigliaImpostazioni.h"
#include "model/FileIni.h"
#include "model/Finestra.h"
#include "model/ResetImpostazioni.h"
#include "model/Sessione.h"
#include "ui/GrigliaProprieta.h"
#include "ui/OspiteDialoghi.h"
#include "ui/TastiDialogo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <span>
#include <utility>

namespace {

// The property grid's divider value, set again on every rebuild of the grid.
constexpr double DivisoreImpostazioni = 0.75;

// Converts between the packed colour integer of the settings and QColor, one channel at a time, so
// RgbDi(ColoreQt(x)) gives back x's channels.
QColor ColoreQt(int rgb) { return QColor(RossoDi(rgb), VerdeDi(rgb), BluDi(rgb)); }
int RgbDi(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

// Object names of the form base_index, e.g. Nome("Text2", 3) gives "Text2_3"; keyPressEvent finds
// the Ok and Annulla buttons by such names.
QString Nome(const char* base, int indice) {
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(indice);
}

// The column headings of the layer rows, each as large as its text needs and
// never less than its design size: a wider heading pushes the ones at its
// right, a taller one grows upwards, so that none covers another nor the
// first row, which starts at primaRiga.
void IntestaColonne(QWidget* cornice, std::span<const std::pair<const char*, QRect>> titoli,
                    int primaRiga) {
    // Starts at zero, so the first heading keeps its design left edge.
    int libero = 0;  // where the previous heading ends
    for (const auto& [testo, dove] : titoli) {
        auto* etichetta = new QLabel(QString::fromUtf8(testo), cornice);
        const QSize serve = etichetta->sizeHint();
        QRect r = dove;
        r.setWidth(std::max(r.width(), serve.width()));
        // A heading is shifted right only when the previous one, after widening, reaches past its
        // design left edge.
        r.moveLeft(std::max(r.left(), libero));
        // Taken before the height grows, so the heading keeps its design bottom, capped one pixel
        // above the first row; at 15 twips per pixel "Osnap\nquote" has its bottom at 36 and the
        // first row at 36, so its bottom becomes 35.
        const int fondo = std::min(r.bottom(), primaRiga - 1);
        r.setHeight(std::max(r.height(), serve.height()));
        r.moveBottom(fondo);
        // Growth above the frame is cut at the frame's top, which makes the heading shorter.
        if (r.top() < 0) r.setTop(0);
        etichetta->setGeometry(r);
        libero = r.right() + 1;
    }
}

}  // namespace

// A tool window with a title bar and close box only.
Form2::Form2(Sessione& sessione, InterfacciaFinestra& finestra, OspiteDialoghi& dialoghi,
             AzioniForm2 azioni, int twipPerPixel, QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      sessione_(sessione),
      finestra_(finestra),
      dialoghi_(dialoghi),
      azioni_(std::move(azioni)),
      tpp_(twipPerPixel > 0 ? twipPerPixel : 15),
      copia_(CopiaImpostazioni::Prendi(sessione)) {
    setWindowTitle(QStringLiteral("Impostazioni"));
    // PannelloSetting and AggiornaForm2 fill the widgets made here, so this order is required.
    Costruisci();
    PannelloSetting();
    AggiornaForm2();
    // Taken only after the first fill, so loading the controls never shows the icon notice.
    iconaMostrata_ = option2_->checkedId();
}

void Form2::Costruisci() {
    // Converts twips to pixels by integer division: at 15 twips per pixel, (120, 60, 4635, 7875)
    // becomes (8, 4, 309, 525).
    const auto t = [this](int x, int y, int w, int h) {
        return QRect(x / tpp_, y / tpp_, w / tpp_, h / tpp_);
    };
    setFixedSize(10065 / tpp_, 8025 / tpp_);

    auto* layer = new QGroupBox(QStringLiteral("Layer"), this);
    layer->setGeometry(t(120, 60, 4635, 7875));
    const std::array<std::pair<const char*, QRect>, 4> titoli{{
        {"Nome", t(360, 300, 1500, 225)},
        {"Colore", t(2640, 300, 660, 225)},
        {"Attivo", t(3300, 300, 480, 225)},
        {"Osnap\nquote", t(3780, 180, 800, 375)},
    }};
    // The top of the first row, twip 540, in pixels: 36 at 15 twips per pixel.
    IntestaColonne(layer, titoli, t(0, 540, 0, 0).top());
    for (int i = 0; i < RigheLayer; ++i) {
        // Rows are 300 twips apart, and each row's controls share its y.
        const int y = 540 + 300 * i;
        text2_[i] = new QLineEdit(layer);
        text2_[i]->setObjectName(Nome("Text2", i));
        text2_[i]->setGeometry(t(240, y, 2535, 285));
        // The names are edited in the DXF export dialog: here a cell to read.
        text2_[i]->setReadOnly(true);
        text2_[i]->setFocusPolicy(Qt::NoFocus);
        QPalette cella = text2_[i]->palette();
        cella.setColor(QPalette::Base, cella.color(QPalette::Window));
        text2_[i]->setPalette(cella);
        label8_[i] = new QPushButton(layer);
        label8_[i]->setObjectName(Nome("Label8", i));
        label8_[i]->setGeometry(t(2820, y, 495, 285));
        label8_[i]->setAutoDefault(false);
        connect(label8_[i], &QPushButton::clicked, this, [this, i] { Label8_Click(i); });
        check4_[i] = new QCheckBox(layer);
        check4_[i]->setObjectName(Nome("Check4", i));
        check4_[i]->setGeometry(t(3540, y, 300, 285));
        // Only the first NumGruppiOsnap rows get an osnap box; AggiornaForm2 and Controlli read
        // check1_ only below that count.
        if (i < NumGruppiOsnap) {
            check1_[i] = new QCheckBox(layer);
            check1_[i]->setObjectName(Nome("Check1", i));
            check1_[i]->setGeometry(t(4080, y, 300, 285));
        }
    }

    // Two exclusive options in a frame, with their group ids 0 and 1.
    const auto opzioni = [&](QGroupBox* cornice, const char* nome, const char* testo0, QRect r0,
                             const char* testo1, QRect r1) {
        auto* gruppo = new QButtonGroup(this);
        const std::array<std::pair<const char*, QRect>, 2> voci{{{testo0, r0}, {testo1, r1}}};
        for (int k = 0; k < 2; ++k) {
            auto* opzione = new QRadioButton(QString::fromUtf8(voci[k].first), cornice);
            opzione->setObjectName(Nome(nome, k));
            opzione->setGeometry(voci[k].second);
            gruppo->addButton(opzione, k);
        }
        return gruppo;
    };

    auto* sfondo = new QGroupBox(QStringLiteral("Colore sfondo"), this);
    sfondo->setGeometry(t(4920, 60, 4995, 735));
    option5_ = opzioni(sfondo, "Option5", "Nero", t(240, 300, 1000, 285), "Bianco",
                       t(1320, 300, 1100, 285));
    auto* command5 = new QPushButton(QStringLiteral("Colori default"), sfondo);
    command5->setObjectName(QStringLiteral("Command5"));
    command5->setGeometry(t(2820, 240, 1875, 315));
    command5->setAutoDefault(false);
    connect(command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

    auto* tolleranza = new QGroupBox(QStringLiteral("Tolleranza aree di armatura"), this);
    tolleranza->setGeometry(t(4920, 840, 4995, 735));
    option1_ = opzioni(tolleranza, "Option1", "In percentuale", t(120, 240, 1600, 285),
                       "Fissa (cmq/m)", t(2460, 240, 1660, 285));
    // Box 0 takes the percentage tolerance and box 1 the fixed one, matching option ids 0 and 1.
    for (int k = 0; k < 2; ++k) {
        text1_[k] = new QLineEdit(tolleranza);
        text1_[k]->setObjectName(Nome("Text1", k));
        text1_[k]->setGeometry(k == 0 ? t(1740, 240, 615, 285) : t(4140, 240, 615, 285));
    }

    auto* bottoni = new QGroupBox(QStringLiteral("Barra dei bottoni "), this);
    bottoni->setGeometry(t(4920, 1620, 4995, 735));
    option2_ = opzioni(bottoni, "Option2", "Icone 16x16", t(240, 300, 1600, 285), "Icone 24x24",
                       t(2460, 300, 1600, 285));
    // A click, not a toggle: toggled fires for the option left and the one taken.
    connect(option2_, &QButtonGroup::idClicked, this, [this](int id) { Option2_Click(id); });

    griglia_ = new GrigliaProprieta(this);
    griglia_->setObjectName(QStringLiteral("PropertyGrid1"));
    griglia_->setGeometry(t(4920, 2520, 4995, 4335));
    // The typed text is handed to ValidaImpostazione as a string it may rewrite, and whatever it
    // leaves goes back into the grid's text; its result is ignored.
    griglia_->Validazione = [this](QTreeWidgetItem& voce, QString& testo) {
        std::string digitato = testo.toStdString();
        (void)ValidaImpostazione(sessione_, finestra_, GrigliaProprieta::Id(voce), digitato,
                                 GrigliaProprieta::Valore(voce).toStdString());
        testo = QString::fromStdString(digitato);
    };
    // Only boolean entries are applied at once, with "1" read as true; text entries go through
    // Validazione.
    griglia_->CambioValore = [this](QTreeWidgetItem& voce) {
        if (GrigliaProprieta::Tipo(voce) != TipoVoce::Booleano) return;
        ImpostaOpzione(sessione_, finestra_, GrigliaProprieta::Id(voce),
                       GrigliaProprieta::Valore(voce) == QStringLiteral("1"));
    };

    // No button is auto-default, so Enter goes only to Ok, which is made the default below.
    const auto pulsante = [&](const char* nome, const char* testo, QRect dove) {
        auto* p = new QPushButton(QString::fromUtf8(testo), this);
        p->setObjectName(QLatin1String(nome));
        p->setGeometry(dove);
        p->setAutoDefault(false);
        return p;
    };
    connect(pulsante("Command3", "Salva impostazioni", t(5340, 7020, 1875, 375)),
            &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(pulsante("Command4", "Reset impostazioni", t(7680, 7020, 1815, 375)),
            &QPushButton::clicked, this, [this] { Command4_Click(); });
    QPushButton* ok = pulsante("Command1", "&Ok", t(5340, 7500, 1875, 375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(pulsante("Command2", "&Annulla", t(7680, 7500, 1815, 375)), &QPushButton::clicked,
            this, [this] { done(CodiceAnnulla); });
}

void Form2::PannelloSetting() {
    // Computed before the rebuild and captured by copy into the callback.
    const std::vector<CategoriaImpostazioni> categorie = CategorieImpostazioni(sessione_);
    griglia_->Ricostruisci([this, categorie] {
        griglia_->ImpostaDivisore(DivisoreImpostazioni);
        for (const CategoriaImpostazioni& c : categorie) {
            QTreeWidgetItem* categoria =
                griglia_->AggiungiCategoria(QString::fromStdString(c.Titolo));
            for (const VoceImpostazione& v : c.Voci)
                griglia_->AggiungiVoce(categoria,
                                       v.Tipo == TipoVoceImpostazione::Booleano ? TipoVoce::Booleano
                                                                                : TipoVoce::Testo,
                                       QString::fromStdString(v.Didascalia),
                                       QString::fromStdString(v.Valore), v.Id);
        }
        // Done inside the rebuild, after every entry is in, so the dialog's width covers the
        // filled grid.
        AllargaPerGriglia(*this, *griglia_);
    });
}

void Form2::AggiornaForm2() {
    const ValoriControlli c = ValoriDaImpostazioni(sessione_.imp);
    for (int i = 0; i < NumGruppiOsnap; ++i) check1_[i]->setChecked(c.Osnap[i] != 0);
    // The names and colours become the dialog's working copies, edited by Label8_Click and read
    // back by Controlli.
    nomi_ = c.Nomi;
    coloriForm_ = c.Colori;
    for (int i = 0; i < RigheLayer; ++i) {
        text2_[i]->setText(QString::fromStdString(c.Nomi[i]));
        ColoraCampione(i);
        check4_[i]->setChecked(c.Visibili[i] != 0);
    }
    // The flags are used directly as button ids, so each must be 0 or 1.
    option5_->button(c.SfondoBianco)->setChecked(true);
    option1_->button(c.ModoTolleranza)->setChecked(true);
    MostraTolleranze(c);
    option2_->button(c.IconeGrandi)->setChecked(true);
    // When the settings' icon size differs from the one last shown, for instance after a reset,
    // the user is told it takes effect at the next start.
    if (iconaMostrata_ >= 0 && iconaMostrata_ != c.IconeGrandi) NotaIcone();
    if (iconaMostrata_ >= 0) iconaMostrata_ = c.IconeGrandi;
}

ValoriControlli Form2::Controlli() const {
    ValoriControlli c;
    // The name cells are read-only, so the working copy is returned instead of the boxes' text.
    c.Nomi = nomi_;  // typed names are not kept
    c.Colori = coloriForm_;
    for (int i = 0; i < RigheLayer; ++i) c.Visibili[i] = check4_[i]->isChecked() ? 1 : 0;
    for (int i = 0; i < NumGruppiOsnap; ++i) c.Osnap[i] = check1_[i]->isChecked() ? 1 : 0;
    // Each option group's checked id is turned into a 0 or 1 flag.
    c.SfondoBianco = option5_->checkedId() == 1 ? 1 : 0;
    c.ModoTolleranza = option1_->checkedId() == 1 ? 1 : 0;
    c.TolleranzaPerc = text1_[0]->text().toStdString();
    c.TolleranzaFissa = text1_[1]->text().toStdString();
    c.IconeGrandi = option2_->checkedId() == 0 ? 0 : 1;
    return c;
}

void Form2::ColoraCampione(int riga) {
    // The sample button shows the row's working colour as a background, using the colour's name,
    // e.g. "#ff0000".
    label8_[riga]->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                                     .arg(ColoreQt(coloriForm_[riga]).name()));
}

void Form2::Label8_Click(int riga) {
    // Starts from the row's working colour. A cancelled dialog or an invalid colour leaves it
    // unchanged; a chosen one reaches the settings only through Controlli.
    QColorDialog scelta(ColoreQt(coloriForm_[riga]), this);
    scelta.setOption(QColorDialog::DontUseNativeDialog);
    if (dialoghi_.Esegui(scelta) != QDialog::Accepted) return;
    const QColor colore = scelta.currentColor();
    if (!colore.isValid()) return;
    coloriForm_[riga] = RgbDi(colore);
    ColoraCampione(riga);
}

void Form2::Option2_Click(int indice) {
    // Nothing happens before the first fill or when the option clicked is the one already shown,
    // so the notice appears once per real change.
    if (iconaMostrata_ < 0 || indice == iconaMostrata_) return;
    iconaMostrata_ = indice;
    NotaIcone();
}

void Form2::MostraTolleranze(const ValoriControlli& c) {
    // The boxes are narrower than the longest values they take (100.00 and
    // 1000.00): each shows its value from the first digit, never a tail that
    // reads as another number ("00.00" for 100).
    for (auto [box, testo] : {std::pair{text1_[0], &c.TolleranzaPerc}, {text1_[1], &c.TolleranzaFissa}}) {
        box->setText(QString::fromStdString(*testo));
        box->setCursorPosition(0);
    }
}

void Form2::NotaIcone() {
    dialoghi_.Messaggio(this,
                        QStringLiteral("Le dimensioni delle icone verranno modificate al prossimo "
                                       "avvio del programma. (salvare le impostazioni)."),
                        QStringLiteral("Attenzione!"), IconaMessaggio::Informazione);
}

// LeggiF may reject tolerance values and rewrite them in c; the rewritten values are shown before
// the message. The file is written even then.
void Form2::Command3_Click() {
    ValoriControlli c = Controlli();
    if (const std::optional<std::string> rifiutate = LeggiF(sessione_.imp, c)) {
        MostraTolleranze(c);
        dialoghi_.Messaggio(this, QString::fromStdString(*rifiutate), QStringLiteral("Attenzione!"),
                            IconaMessaggio::Esclamazione);
    }
    (void)ScriviIni(sessione_, finestra_);  // a failure has been told; the dialog stays
}

// After the reset the canvas is redrawn, if a callback was given, and both the grid and the
// controls are rebuilt from the reset settings.
void Form2::Command4_Click() {
    (void)ResetImpostazioni(sessione_.imp, finestra_);  // a failure has been told
    if (azioni_.Ridisegna) azioni_.Ridisegna();
    PannelloSetting();
    AggiornaForm2();
}

void Form2::Command5_Click() {
    // The defaults follow the background currently checked in the dialog, not the saved one.
    ColoriDefault(sessione_.imp, option5_->checkedId() == 1 ? 1 : 0);
    AggiornaForm2();
}

void Form2::keyPressEvent(QKeyEvent* evento) {
    // The default buttons are found by object name; TastoDialogo gets the first chance, and keys
    // it leaves go to QDialog.
    if (!TastoDialogo(*this, *evento, findChild<QPushButton*>(QStringLiteral("Command1")),
                      findChild<QPushButton*>(QStringLiteral("Command2"))))
        QDialog::keyPressEvent(evento);
}

void MostraImpostazioni(Sessione& sessione, InterfacciaFinestra& finestra, OspiteDialoghi& dialoghi,
                        const AzioniForm2& azioni, int twipPerPixel, QWidget* padre) {
    // Lives on the stack, so Controlli and Copia are read after the dialog has closed but before
    // it is destroyed.
    Form2 dialogo(sessione, finestra, dialoghi, azioni, twipPerPixel, padre);
    const int codice = dialoghi.Esegui(dialogo);
    // Accepted means Ok, CodiceAnnulla means Annulla, and any other code means the window was
    // closed.
    const ChiusuraImpostazioni chiusura = codice == QDialog::Accepted ? ChiusuraImpostazioni::Ok
                                          : codice == Form2::CodiceAnnulla
                                              ? ChiusuraImpostazioni::Annulla
                                              : ChiusuraImpostazioni::Chiusura;
    ChiudiImpostazioni(sessione, finestra, chiusura, dialogo.Controlli(), dialogo.Copia(),
                       azioni.ColoriTela);
}
