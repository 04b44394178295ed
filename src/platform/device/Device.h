#pragma once
// What the machine offers beyond the screen: the network state, a vibrator, and opening a web
// page in the player's browser.
#include <string>

namespace sw::device {

enum class Reachability { NotReachable, CarrierData, LocalArea };

// From the network interfaces: any interface that is up with an address other than loopback.
// Wireless and wired local networks count as the local area; cellular modems (wwan*) as
// carrier data.
Reachability GetReachability();
// Reads the interfaces listed under a sysfs-like folder (tests point it elsewhere).
Reachability GetReachability(const std::string& sysClassNet);

// Vibrates for `milliseconds` where a haptic device exists; does nothing elsewhere.
void Vibrate(int milliseconds);
int VibrationsRequested();  // for tests and the debug overlay

// Opens an http(s) address in the desktop's browser (xdg-open, started without a shell).
// Anything that is not an http(s) address is refused.
bool OpenUrl(const std::string& url);

}  // namespace sw::device
