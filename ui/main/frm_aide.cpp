// The help window: a text browser over the embedded pages and their contents.
#include "ui/main/frm_aide.h"

#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qjk::ui {
namespace {

// The help is a single page in the Qt resources; the contents and the Sommaire button move to
// anchors within it.
const QUrl Accueil("qrc:/aide/index.html");

}  // namespace

FrmAide::FrmAide(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmAide");
  setWindowTitle("Aide de QJK");
  // Adds minimize and maximize buttons to the dialog's usual frame.
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  resize(900, 640);
  auto* precedent = new QPushButton("&Précédent", this);
  precedent->setObjectName("BtPrecedent");
  auto* suivant = new QPushButton("&Suivant", this);
  suivant->setObjectName("BtSuivant");
  auto* sommaire = new QPushButton("S&ommaire", this);
  sommaire->setObjectName("BtSommaire");
  auto* fermer = new QPushButton("&Fermer", this);
  fermer->setObjectName("BtFermer");
  auto* boutons = new QHBoxLayout;
  for (QPushButton* b : {precedent, suivant, sommaire}) boutons->addWidget(b);
  boutons->addStretch();
  boutons->addWidget(fermer);

  sommaire_ = new QListWidget(this);
  sommaire_->setObjectName("Sommaire");
  page_ = new QTextBrowser(this);
  page_->setObjectName("Page");
  page_->setOpenExternalLinks(true);  // a link to the web goes to the desktop's browser, if any
  auto* partage = new QSplitter(this);
  partage->addWidget(sommaire_);
  partage->addWidget(page_);
  partage->setStretchFactor(1, 1);
  partage->setSizes({220, 680});

  auto* l = new QVBoxLayout(this);
  l->addLayout(boutons);
  l->addWidget(partage, 1);

  // The buttons start disabled; the browser's history signals then keep them in step with what can
  // be reached.
  precedent->setEnabled(false);
  suivant->setEnabled(false);
  connect(page_, &QTextBrowser::backwardAvailable, precedent, &QPushButton::setEnabled);
  connect(page_, &QTextBrowser::forwardAvailable, suivant, &QPushButton::setEnabled);
  connect(precedent, &QPushButton::clicked, page_, &QTextBrowser::backward);
  connect(suivant, &QPushButton::clicked, page_, &QTextBrowser::forward);
  connect(sommaire, &QPushButton::clicked, this, [this] { Montre(); });
  connect(fermer, &QPushButton::clicked, this, &QDialog::close);
  // Activation (double click or Enter) and a single click both show the section, so a double click
  // may load the same address twice.
  connect(sommaire_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { Montre(item->data(Qt::UserRole).toString()); });
  connect(sommaire_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Montre(item->data(Qt::UserRole).toString()); });
  // The page is loaded before the contents list is filled; the list reads the resource file
  // separately.
  page_->setSource(Accueil);
  RemplitSommaire();
}

void FrmAide::RemplitSommaire() {
  // The sections are the pages' headings that carry an anchor.
  QFile f(":/aide/index.html");
  // If the resource cannot be read, the contents list stays empty.
  if (!f.open(QIODevice::ReadOnly)) return;
  const QString html = QString::fromUtf8(f.readAll());
  // Only h2 headings with a double-quoted id are matched. The lazy .*? stops at the first closing
  // tag, and since "." does not match a newline, a heading that spans lines is skipped.
  static const QRegularExpression titre(R"re(<h2 id="([^"]+)">(.*?)</h2>)re");
  for (auto it = titre.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    QString texte = m.captured(2);
    // Strips inner tags, then decodes only three entities; &amp; comes last, so "&amp;lt;" becomes
    // "&lt;" and not "<".
    texte.remove(QRegularExpression("<[^>]*>"));
    auto* item = new QListWidgetItem(texte.replace("&gt;", ">").replace("&lt;", "<").replace("&amp;", "&"), sommaire_);
    // The heading's id is stored with the item and becomes the URL fragment in Montre.
    item->setData(Qt::UserRole, m.captured(1));
  }
}

// An empty anchor means the top of the page.
void FrmAide::Montre(const QString& ancre) {
  QUrl url = Accueil;
  if (!ancre.isEmpty()) url.setFragment(ancre);
  page_->setSource(url);
  // scrollToAnchor with an empty name brings the view back to the top when the page is already
  // shown.
  if (ancre.isEmpty()) page_->scrollToAnchor({});
}

}  // namespace qjk::ui
