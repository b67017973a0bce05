/*
 * Reads a help file into pages and shows them in a window, with a topic list beside the page text.
 * ParseHelp cuts the text into pages at "@topic" lines. HelpPageHtml turns one page into escaped
 * HTML paragraphs and bullet lists. Open reloads the file only for a new path or while no pages
 * are held, refills the list and selects the page of a context number. Selecting a row, by Open or
 * by the player, reaches Show, which renders that page.
 */
#include "platform/HelpWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Language.h"
#include "platform/SafeFile.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QShortcut>
#include <QTextBrowser>

namespace vz {

// A "@topic" line whose first word is no number is skipped, so the lines after it join the
// previous page's body. Lines before the first topic are dropped. Example: "@topic 12 Feeding"
// gives Context 12 and Title "Feeding"; "@topic 3" gives an empty title.
std::vector<HelpPage> ParseHelp(const QString& text) {
    std::vector<HelpPage> pages;
    for (const QString& line : text.split('\n')) {
        QString l = line;
        // Dropping a trailing '\r' lets files with CRLF line ends parse like LF ones.
        if (l.endsWith('\r')) l.chop(1);
        if (l.startsWith(QLatin1String("@topic "))) {
            // 7 is the length of "@topic ".
            const QString rest = l.mid(7).trimmed();
            const int space = rest.indexOf(' ');
            HelpPage page;
            bool ok = false;
            page.Context = (space < 0 ? rest : rest.left(space)).toInt(&ok);
            if (!ok) continue;
            page.Title = space < 0 ? QString() : rest.mid(space + 1).trimmed();
            pages.push_back(page);
        } else if (!pages.empty()) {
            pages.back().Body += l + '\n';
        }
    }
    return pages;
}

// Lines are trimmed and joined with spaces into one paragraph, and a blank line ends it. A "- "
// line ends the paragraph and opens a list if none is open; any other line closes the list.
// Example: "a\nb\n\n- x\n- y\nc" gives <p>a b</p><ul><li>x</li><li>y</li></ul><p>c</p>.
QString HelpPageHtml(const HelpPage& page) {
    QString html = "<h2>" + page.Title.toHtmlEscaped() + "</h2>";
    bool inList = false;
    QString para;
    auto flush = [&] {
        if (!para.isEmpty()) html += "<p>" + para.toHtmlEscaped() + "</p>";
        para.clear();
    };
    for (const QString& raw : page.Body.split('\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("- "))) {
            flush();
            if (!inList) html += "<ul>";
            inList = true;
            html += "<li>" + line.mid(2).toHtmlEscaped() + "</li>";
            continue;
        }
        if (inList) html += "</ul>";
        inList = false;
        if (line.isEmpty()) flush();
        else para += (para.isEmpty() ? "" : " ") + line;
    }
    flush();
    if (inList) html += "</ul>";
    return html;
}

HelpWindow::HelpWindow() : topics_(new QListWidget(this)), text_(new QTextBrowser(this)) {
    setWindowTitle(QTr("Help", "Virtual Zibble Help"));
    topics_->setAccessibleName(QTr("Help", "Topics"));
    text_->setAccessibleName(QTr("Help", "Help text"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(topics_, 1);
    layout->addWidget(text_, 3);
    resize(560, 400);
    QObject::connect(topics_, &QListWidget::currentRowChanged, [this](int row) { Show(row); });
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        QObject::connect(new QShortcut(key, this), &QShortcut::activated, [this] { close(); });
}

void HelpWindow::Open(const std::string& path, int context) {
    // The pages_ test matters on the first call: loaded_ starts empty, so an empty path would
    // otherwise load nothing.
    if (loaded_ != path || pages_.empty()) {
        // A help file that is no regular file of a help file's size is no help at all.
        QByteArray bytes;
        // Cleared first, so a failed read leaves the fallback page and not the previous file's
        // pages.
        pages_.clear();
        if (ReadRegularFile(path, kMaxHelpFileBytes, bytes) == FileRead::Ok)
            pages_ = ParseHelp(QString::fromUtf8(bytes));
        // The fallback page has context 0, so a request for the contents finds it.
        if (pages_.empty())
            pages_.push_back({0, QTr("Help", "Help", "the title of the one page shown when there is no help file"),
                              QTr("Help", "The help file zibble.hlp cannot be found.")});
        loaded_ = path;
        topics_->clear();
        for (const HelpPage& p : pages_) topics_->addItem(p.Title);
    }
    // Row 0 serves when no page has the context; when several have it, the last one wins.
    int row = 0;
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i].Context == context) row = int(i);
    topics_->setCurrentRow(row);
    // Called directly as well, because setCurrentRow emits no signal when the row is already
    // current.
    Show(row);
    // A resizable window opens no larger than the screen it opens on.
    if (!isVisible())
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // The frame is the window system's border around the client area; the further 16 by 48
            // pixels leave a margin inside the screen's available area.
            const QSize frame = frameGeometry().size() - geometry().size();
            resize(size().boundedTo(screen->availableGeometry().size() - frame - QSize(16, 48)));
        }
    show();
    raise();
    activateWindow();
}

void HelpWindow::Show(int row) {
    if (row < 0 || row >= int(pages_.size())) return;
    text_->setHtml(HelpPageHtml(pages_[std::size_t(row)]));
}

}  // namespace vz
