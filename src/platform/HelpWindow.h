#pragma once
// The help viewer. The help file is plain UTF-8 text: a line "@topic N Title"
// starts the page of context number N (0 is the contents); the lines up to the
// next "@topic" are its body, a line starting "- " being a bullet.
#include <QWidget>
#include <map>
#include <string>

class QListWidget;
class QTextBrowser;

namespace vz {

struct HelpPage {
    int Context = 0;
    QString Title;
    QString Body;
};

std::vector<HelpPage> ParseHelp(const QString& text);
QString HelpPageHtml(const HelpPage& page);

class HelpWindow : public QWidget {
public:
    HelpWindow();
    void Open(const std::string& path, int context);

private:
    void Show(int row);
    QListWidget* topics_;
    QTextBrowser* text_;
    std::vector<HelpPage> pages_;
    std::string loaded_;
};

}  // namespace vz
