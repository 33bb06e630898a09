#pragma once

#include <map>
#include <string>

namespace support {

class ScriptedBackend;

/// A second device signed in to the same account, whose calls reach the backend at once and are answered soundly. It
/// books each gain or spend as it is made and keeps the balances that the backend answered, so it has nothing pending.
/// Any thread may use it, one at a time.
class OtherDevice {
public:
    OtherDevice(ScriptedBackend& backend, const std::string& userId);

    /// A gain for a positive amount and a spend for a negative one, of the balance of that code.
    void change(const std::string& code, int amount);
    /// Reads every balance of the account.
    void readBalances();
    /// As this device last saw it.
    int balanceOf(const std::string& code) const;

private:
    std::string call(const std::string& name, const std::string& body);

    ScriptedBackend& _backend;
    std::string _ticket;
    std::map<std::string, int> _balances;
};

} // namespace support
