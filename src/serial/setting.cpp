/*
 * Lets the operator edit the port settings of one channel, the one CurrentPortIndex names, and
 * reopens that channel with them. Loading fills the lists and then shows the stored values. OK
 * reads the text in the boxes, not the list index, and checks all of it before it touches
 * anything; then it closes the channel, stores the values, configures and opens the port, and
 * saves the configuration.
 */
#include "setting.h"

#include "config/value_parsing.h"
#include "serial_link.h"

#include "ui/accessibility.h"
#include "ui/control_names.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <utility>

namespace velmora {

namespace {

QStringList portItems()
{
    QStringList items;
    // Numbers below 10 get a trailing space so that every entry is six characters long, and number
    // n sits at index n - 1, which showChannelValues relies on.
    for (int n = 1; n <= 16; ++n)
        items << (n < 10 ? QStringLiteral("COM %1 ").arg(n) : QStringLiteral("COM %1").arg(n));
    return items;
}

const QStringList kSpeeds{"110",   "300",   "600",   "1200",  "2400",  "4800",   "9600",   "14400",
                          "19200", "28800", "38400", "56000", "57600", "115200", "128000", "256000"};
// The first letters have to stay distinct, because channelSettingsText passes on only that letter:
// "Mark" becomes M.
const QStringList kParities{"None", "Even", "Odd", "Mark", "Space"};
const QStringList kDataBits{"4", "5", "6", "7", "8"};
const QStringList kStopBits{"1", "2"};

} // namespace

std::optional<int> portNumberOfText(const QString& text)
{
    // Only the last two characters are read, so "COM 16" gives 16. The bounds are the ones
    // SerialChannel::open checks.
    const auto n = parseWholeNumber(text.right(2));
    if (!n || *n < 1 || *n > 255)
        return std::nullopt;
    return static_cast<int>(*n);
}

Setting::Setting(AppContext& context) : Dialog("Setting", context.windows), context_(context)
{
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* rows = new QGridLayout;
    struct List {
        const char* name;
        QComboBox** box;
    };
    // The order sets the row of each list and has to match the captions in applyTexts, which are
    // paired with the labels by index.
    const List lists[] = {{"cboPort", &cboPort_},
                          {"cboSpeed", &cboSpeed_},
                          {"cboParity", &cboParity_},
                          {"cboDataBits", &cboDataBits_},
                          {"cboStopBits", &cboStopBits_}};
    for (int r = 0; r < 5; ++r) {
        labels_[r] = makeControl<QLabel>(this, QStringLiteral("Label%1").arg(r + 1));
        QComboBox* box = makeTypedList(this, lists[r].name);
        // The buddy lets a shortcut letter in the label's caption move the focus to its list.
        labels_[r]->setBuddy(box);
        *lists[r].box = box;
        rows->addWidget(labels_[r], r, 0);
        rows->addWidget(box, r, 1);
    }
    layout->addLayout(rows);
    command1_ = makeControl<QPushButton>(this, "Command1");
    command2_ = makeControl<QPushButton>(this, "Command2");
    layout->addLayout(rightAlignedRow({command1_, command2_}));
    connect(command1_, &QPushButton::clicked, this, &Setting::okClicked);
    connect(command2_, &QPushButton::clicked, this, &Setting::cancelClicked);
    setDefaultButton(command1_);
    setCancelButton(command2_);
}

void Setting::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
    cboPort_->addItems(portItems());
    cboSpeed_->addItems(kSpeeds);
    cboParity_->addItems(kParities);
    cboDataBits_->addItems(kDataBits);
    cboStopBits_->addItems(kStopBits);
    // This comes after the lists are filled, since it looks the stored values up in them; on empty
    // lists nothing would be selected.
    showChannelValues();
}

void Setting::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtPortDialogCaption);
    const QString captions[] = {t.TxtComPort, t.TxtBaud, t.TxtParity, t.TxtByteSize, t.TxtStopBits};
    for (int r = 0; r < 5; ++r)
        setLabelCaption(labels_[r], captions[r]);
    command1_->setText(t.TxtOk);
    command2_->setText(t.TxtCancel);
}

void Setting::showChannelValues()
{
    const Settings& s = context_.state.settings;
    const int i = context_.state.CurrentPortIndex;
    // The entry a list has selected is the value it shows, so the arrow keys and the drop-down
    // go on from there; a value off the list selects nothing and is still shown.
    auto show = [](QComboBox* box, int index, const QString& text) {
        // The index goes first because selecting an entry overwrites the edit text; the other way
        // round, an index of -1 would wipe the value just shown.
        box->setCurrentIndex(index);
        box->setEditText(text);
    };
    const int port = s.ComPort[i];
    // Port 3 selects index 2; port 20 is beyond the 16 entries, so it selects nothing and still
    // reads "COM 20".
    show(cboPort_, port >= 1 && port <= cboPort_->count() ? port - 1 : -1,
         QStringLiteral("COM ") + QString::number(port));
    for (auto [box, text] :
         {std::pair{cboSpeed_, s.ComSpeed[i]}, std::pair{cboParity_, s.ComParity[i]},
          std::pair{cboDataBits_, s.ComDataBits[i]}, std::pair{cboStopBits_, s.ComStopBits[i]}})
        show(box, box->findText(text), text);
}

void Setting::okClicked()
{
    const UiText& t = context_.state.text;
    const int i = context_.state.CurrentPortIndex;
    const auto port = portNumberOfText(cboPort_->currentText());
    const QString speed = cboSpeed_->currentText(), parity = cboParity_->currentText(),
                  dataBits = cboDataBits_->currentText(), stopBits = cboStopBits_->currentText();
    // The check runs on the same joined text that ConfigureChannel will build, so a listed entry
    // can fail too: 4 data bits is refused here.
    if (!port || !channelSettingsAccepted(channelSettingsText(speed, parity, dataBits, stopBits))) {
        // Nothing is closed, changed or saved; the operator corrects the entry.
        context_.notifier.showMessage(t.TxtMsgComError, t.TxtMsgErrorTitle);
        return;
    }

    SerialChannel& channel = context_.link.channel(i);
    // The channel has to be closed before ConfigureChannel, because configure turns down an open
    // port and would leave the old values in force.
    channel.close();
    Settings& s = context_.state.settings;
    s.ComPort[i] = *port;
    s.ComSpeed[i] = speed;
    s.ComDataBits[i] = dataBits;
    s.ComParity[i] = parity;
    s.ComStopBits[i] = stopBits;
    context_.link.ConfigureChannel(i);
    // Only a missing port counts as a failure here. A port that is busy or refused gives
    // OtherFailure, and the window then closes without a message.
    const bool noSuchPort = channel.open() == ChannelOutcome::NoSuchPort;
    // The message may outlive the window: what comes after it uses the run's objects only.
    const QPointer<Setting> self(this);
    ProfileStore& store = context_.store;
    if (noSuchPort)
        context_.notifier.showMessage(t.TxtMsgComError, t.TxtMsgErrorTitle);
    // The values are saved even when the port was not found; the window then stays open for
    // another entry.
    SaveConfig(store, s);
    if (self && !noSuchPort)
        close();
}

void Setting::cancelClicked()
{
    // Text in the boxes reaches the settings only through okClicked, so there is nothing to put
    // back.
    close();
}

} // namespace velmora
