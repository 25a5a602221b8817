#pragma once

#include "ui/framework/core_ui.h"

namespace jade {

struct Image;
struct SharePanelFields;

enum class SHARE_TYPE { PLAYER_INFO, ACTIVITY_PREVIEW };

/// Takes a picture to share, with the game's QR code on it, and lets the player save it: of a card with the hero's
/// name, or of the whole screen while a feature's preview shows.
class SharePanel final : public CoreUI, public SingleUI<SharePanel> {
public:
    /// The phone's photo album.
    static inline std::string photoFolder = "/mnt/sdcard/DCIM/qvphoto";
    /// The screen is about to be captured for ACTIVITY_PREVIEW (true), and that is over (false).
    static inline Signal<bool> screenshotMode;

    static void Show(SHARE_TYPE type, int id = -1);

    /// The share prize that the opener found; -1 for none.
    int serverID = -1;

private:
    void init() override;
    std::string getUIResource() override { return "SharePanel"; }
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    void showPlayerCard();
    void prepareCapture();
    void setQRCode();
    void onQRCodeLoaded(const std::string& reply);
    Image takePicture() const;
    void capture();
    void endCapture();
    void save();

    Ref<SharePanelFields> fields_;
    SHARE_TYPE shareType_ = SHARE_TYPE::PLAYER_INFO;
    bool isCapturing_ = false;
    /// The last capture, as a PNG.
    std::string imgBytes_;
};

namespace SharePrizeUtils {

/// What sharing the preview of that model is worth; null for nothing.
Ref<Row> GetSharePrizeData(int restype, int resid);

}  // namespace SharePrizeUtils

}  // namespace jade
