// The tray icon as a desktop's panel sees it: the real program on a display of its own (Xvfb),
// with a StatusNotifierWatcher of this test on a private session bus (a real dbus-daemon). The
// program registers its item there; its tooltip and its menu (com.canonical.dbusmenu) are read
// and pressed over the bus as a panel does.
//
// The offscreen platform the other window tests use has no tray at all (Qt gives it no
// StatusNotifierItem), hence the display.

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QRegularExpression>

#include <cctype>
#include <string>

#include "core/settings.h"
#include "gui_test_support.h"
#include "platform/process.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "support/watch_site.h"

namespace tw {
namespace {

using test::WaitUntil;

// The panel's side of the tray: it says a host is there and records who registers.
class FakeWatcher : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
  Q_PROPERTY(bool IsStatusNotifierHostRegistered READ HostRegistered)
  Q_PROPERTY(int ProtocolVersion READ Protocol)
  Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ Items)

 public:
  bool HostRegistered() const { return true; }
  int Protocol() const { return 0; }
  QStringList Items() const { return items; }
  QStringList items;

 public slots:
  void RegisterStatusNotifierItem(const QString& service) { items << service; }
  void RegisterStatusNotifierHost(const QString& service) { (void)service; }
};

// The first line of a child's output that `pick` accepts, within a generous deadline.
std::string FirstLine(ChildProcess& child, bool (*pick)(const std::string&)) {
  std::string output;
  char buffer[512];
  while (child.WaitForOutput(20000)) {
    const long got = child.ReadOutput(buffer, sizeof buffer);
    if (got <= 0) break;
    output.append(buffer, static_cast<size_t>(got));
    size_t start = 0;
    for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = output.substr(start, end - start);
      if (pick(line)) return line;
    }
  }
  return std::string();
}

// One entry of a dbusmenu layout: (ia{sv}av), its children as variants of the same.
struct MenuEntry {
  int id = 0;
  QVariantMap properties;
  std::vector<MenuEntry> children;
};

MenuEntry ReadEntry(const QDBusArgument& argument) {
  MenuEntry entry;
  argument.beginStructure();
  argument >> entry.id >> entry.properties;
  argument.beginArray();
  while (!argument.atEnd()) {
    QDBusVariant child;
    argument >> child;
    entry.children.push_back(ReadEntry(qvariant_cast<QDBusArgument>(child.variant())));
  }
  argument.endArray();
  argument.endStructure();
  return entry;
}

class TrayOnTheBus : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::SendPublisherToClosedPort());
    ASSERT_TRUE(m_bus.Start(
        {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"}, "/", true));
    m_address = QString::fromStdString(
        FirstLine(m_bus, [](const std::string& line) { return line.rfind("unix:", 0) == 0; }));
    ASSERT_FALSE(m_address.isEmpty()) << "dbus-daemon did not start";
    ASSERT_TRUE(m_display.Start(
        {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "800x600x24"}, "/", true));
    const std::string display = FirstLine(m_display, [](const std::string& line) {
      if (line.empty()) return false;
      for (char c : line) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
      }
      return true;
    });
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";

    QDBusConnection panel = Panel();
    ASSERT_TRUE(panel.isConnected());
    panel.registerObject(QStringLiteral("/StatusNotifierWatcher"), &m_watcher,
                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
    ASSERT_TRUE(panel.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromStdString(display));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(m_runtime.path()));
    // The desktop's own theme plugins stay out of it: the generic one speaks to the watcher.
    env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    // Under the thread checker: the X display's libraries (libX11, libxcb, libXrender, Qt's xcb
    // platform, fontconfig) are not built with it and take and free their locks across each
    // other, which it would report as faults of this program. Every call they make is ignored
    // here; the program's own code stays checked.
    if (env.contains(QStringLiteral("TSAN_OPTIONS"))) {
      env.insert(QStringLiteral("TSAN_OPTIONS"),
                 env.value(QStringLiteral("TSAN_OPTIONS")) +
                     QStringLiteral(" ignore_noninstrumented_modules=1"));
    }
    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
  }
  void TearDown() override {
    if (m_program.state() != QProcess::NotRunning) {
      m_program.kill();
      m_program.waitForFinished(10000);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("test-panel"));
    m_display.Terminate();
    m_bus.Terminate();
  }

  QDBusConnection Panel() {
    return QDBusConnection::connectToBus(m_address, QStringLiteral("test-panel"));
  }
  QVariant Property(const QString& path, const QString& interface, const QString& name) {
    QDBusMessage get = QDBusMessage::createMethodCall(
        Item(), path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << interface << name;
    const QDBusMessage reply = Panel().call(get, QDBus::Block, 20000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return qvariant_cast<QDBusVariant>(reply.arguments().at(0)).variant();
  }
  // The item's tooltip as a panel shows it: its title and its text.
  QString ToolTip() {
    const QVariant value =
        Property(QStringLiteral("/StatusNotifierItem"),
                 QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("ToolTip"));
    if (!value.canConvert<QDBusArgument>()) return {};
    const QDBusArgument tip = qvariant_cast<QDBusArgument>(value);
    QString icon, title, text;
    tip.beginStructure();
    tip >> icon;
    tip.beginArray();
    while (!tip.atEnd()) {
      int width = 0, height = 0;
      QByteArray pixels;
      tip.beginStructure();
      tip >> width >> height >> pixels;
      tip.endStructure();
    }
    tip.endArray();
    tip >> title >> text;
    tip.endStructure();
    return text.isEmpty() ? title : title + QLatin1Char('|') + text;
  }
  QString MenuPath() {
    return qvariant_cast<QDBusObjectPath>(Property(QStringLiteral("/StatusNotifierItem"),
                                                   QStringLiteral("org.kde.StatusNotifierItem"),
                                                   QStringLiteral("Menu")))
        .path();
  }
  std::vector<MenuEntry> MenuItems() {
    QDBusMessage get = QDBusMessage::createMethodCall(
        Item(), MenuPath(), QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("GetLayout"));
    get << 0 << -1 << QStringList();
    const QDBusMessage reply = Panel().call(get, QDBus::Block, 20000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2) return {};
    std::vector<MenuEntry> items;
    for (MenuEntry& entry :
         ReadEntry(qvariant_cast<QDBusArgument>(reply.arguments().at(1))).children) {
      if (entry.properties.value(QStringLiteral("type")).toString() != QLatin1String("separator"))
        items.push_back(std::move(entry));
    }
    return items;
  }
  // The panel's click on the menu entry labelled `label`; false when there is none.
  bool Click(const QString& label) {
    for (const MenuEntry& entry : MenuItems()) {
      if (entry.properties.value(QStringLiteral("label")).toString() != label) continue;
      QDBusMessage event = QDBusMessage::createMethodCall(
          Item(), MenuPath(), QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"));
      event << entry.id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << 0u;
      return Panel().call(event, QDBus::Block, 20000).type() == QDBusMessage::ReplyMessage;
    }
    return false;
  }
  QString Item() const { return m_watcher.items.value(0); }

  ChildProcess m_bus;
  ChildProcess m_display;
  QString m_address;
  test::TempDir m_runtime;
  FakeWatcher m_watcher;
  QProcess m_program;
};

TEST_F(TrayOnTheBus, ThePanelSeesProgressAndItsMenuPausesAndQuits) {
  m_program.start(QStringLiteral(TARNWICK_GUI_PATH), {});
  ASSERT_TRUE(m_program.waitForStarted(10000));
  ASSERT_TRUE(WaitUntil([this] { return !m_watcher.items.isEmpty(); }, 120))
      << "the program registered no tray item";
  ASSERT_TRUE(
      WaitUntil([this] { return ToolTip() == QLatin1String("Tarnwick: no downloads"); }, 60))
      << ToolTip().toStdString();

  QStringList labels;
  QStringList disabled;
  for (const MenuEntry& entry : MenuItems()) {
    const QString label = entry.properties.value(QStringLiteral("label")).toString();
    labels << label;
    if (!entry.properties.value(QStringLiteral("enabled"), true).toBool()) disabled << label;
  }
  EXPECT_EQ(labels, (QStringList{"Hide", "Pause all", "Resume all", "Quit"}));
  EXPECT_EQ(disabled, QStringList{"Resume all"});

  ASSERT_TRUE(Click(QStringLiteral("Pause all")));
  EXPECT_TRUE(
      WaitUntil([this] { return ToolTip() == QLatin1String("Tarnwick: paused, 0 waiting"); }, 60))
      << ToolTip().toStdString();
  ASSERT_TRUE(Click(QStringLiteral("Resume all")));
  EXPECT_TRUE(
      WaitUntil([this] { return ToolTip() == QLatin1String("Tarnwick: no downloads"); }, 60))
      << ToolTip().toStdString();

  // Quit ends the program: nothing runs, so nothing is asked.
  ASSERT_TRUE(Click(QStringLiteral("Quit")));
  ASSERT_TRUE(WaitUntil([this] { return m_program.state() == QProcess::NotRunning; }, 60));
  EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(m_program.exitCode(), 0);
}

// A job that runs shows in the tooltip with how far it got.
TEST_F(TrayOnTheBus, ARunningJobShowsItsProgressInTheTooltip) {
  test::WatchSite site;
  site.SetMediaBytes(64 * 1024);
  site.HoldMedia(true, 16 * 1024);
  test::TempDir save;
  AppSettings settings;
  LoadSettings(settings);
  settings.m_nType.store(1);
  settings.SetSavedDir(save.path());
  SaveSettings(settings);
  m_program.start(QStringLiteral(TARNWICK_GUI_PATH),
                  {QStringLiteral("--start"), QString::fromStdString(site.WatchUrl())});
  ASSERT_TRUE(m_program.waitForStarted(10000));
  ASSERT_TRUE(WaitUntil([this] { return !m_watcher.items.isEmpty(); }, 120));
  // About a quarter of the video is through when the site holds the rest.
  const QRegularExpression progress(
      QStringLiteral("^Tarnwick: 1 running \\(([0-9]+)%\\), 0 waiting$"));
  EXPECT_TRUE(WaitUntil(
      [&] {
        const QRegularExpressionMatch match = progress.match(ToolTip());
        return match.hasMatch() && match.captured(1).toInt() >= 20 &&
               match.captured(1).toInt() < 30;
      },
      60))
      << ToolTip().toStdString();
  m_program.kill();
  m_program.waitForFinished(10000);
  site.HoldMedia(false);
}

}  // namespace
}  // namespace tw

#include "tray_bus_gui_test.moc"
