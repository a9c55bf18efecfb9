#pragma once
// A driver that makes a fresh device object from the device row for every operation and
// keeps the object's error text when the operation fails, since the object goes with the
// call.
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_driver.h"

#include <functional>

namespace tarvik::fiscal {

template <class Device>
class PerCallDriver : public FiscalDriver {
public:
    bool blockingTime() override { return false; }
    bool controlStrip() override { return false; }
    bool openShift() override { return true; }
    QString errorMsg() const override { return m_error; }

protected:
    explicit PerCallDriver(const TFiscalParams& d) : m_id(d.deviceId) {}

    bool with(const std::function<bool(Device&)>& call)
    {
        const TFiscalParams device = GetFiscalParams(m_id);
        Device fp(device);
        const bool r = call(fp);
        if (!r)
            m_error = fp.ErrorMsg();
        return r;
    }

    std::int64_t m_id;

private:
    QString m_error;
};

} // namespace tarvik::fiscal
