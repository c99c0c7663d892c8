// The desktop's services the converter speaks to over D-Bus: their names,
// objects and interfaces, and how long a blocking call may wait.
#pragma once

namespace platform::dbus {

// How long a call may wait for its answer, in milliseconds.
inline constexpr int kCallTimeoutMs = 5000;

// The program's name as the desktop's services show it, and its desktop entry.
inline constexpr char kApplicationName[] = "Zelvane";
inline constexpr char kDesktopEntry[] = "zelvane";

inline constexpr char kLogindService[] = "org.freedesktop.login1";
inline constexpr char kLogindPath[] = "/org/freedesktop/login1";
inline constexpr char kLogindManager[] = "org.freedesktop.login1.Manager";

inline constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";
inline constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
inline constexpr char kPortalInhibit[] = "org.freedesktop.portal.Inhibit";
inline constexpr char kPortalRequest[] = "org.freedesktop.portal.Request";

inline constexpr char kNotificationsService[] = "org.freedesktop.Notifications";
inline constexpr char kNotificationsPath[] = "/org/freedesktop/Notifications";
inline constexpr char kNotificationsInterface[] = "org.freedesktop.Notifications";

}  // namespace platform::dbus
