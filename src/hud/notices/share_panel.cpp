/*
 * Takes a picture of the player's card or of the screen, with a QR code on it, and shows a preview
 * that can be saved. onOpened leads to prepareCapture, for the card only once its texture has
 * loaded; after a delay capture takes the picture, brings the message layer back and fills the
 * preview. `isCapturing_` marks the time in which that layer is hidden, and `imgBytes_` keeps the
 * PNG from capture until the panel closes. Closing at any point has to undo what was hidden.
 */
#include "hud/notices/share_panel.h"

#include "assets/data/table_cache.h"
#include "assets/loading/load_mgr.h"
#include "assets/textures/texture_slot.h"
#include "core/d.h"
#include "core/game_config.h"
#include "core/web_param.h"
#include "engine/data/files.h"
#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "net/http/http_request.h"
#include "startup/sdk/qv_android_plugin.h"
#include "widgets/controls/button.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/texture_widget.h"
#include "world/hero/player_info.h"

namespace jade {

struct SharePanelFields : Fields {
    Field<Panel> panel{this, ""};
    Field<Node> maskbg{this, "maskbg"};
    Field<Node> playerInfoPart{this, "playerInfoPart"};
    Field<TextureWidget> texCard{this, "texCard"};
    Field<Label> txtName{this, "txtName"};
    Field<Label> txtInfo{this, "txtInfo"};
    Field<Label> txtServer{this, "txtServer"};
    Field<TextureWidget> texQRCode{this, "texQRCode"};
    Field<Node> previewPart{this, "previewPart"};
    Field<Widget> previewRoom{this, "previewRoom"};
    Field<TextureWidget> texPreview{this, "texPreview"};
    Field<Button> btnSave{this, "btnSave"};
};
JADE_FIELDS(SharePanelFields, "SharePanel");

namespace {

/// Over everything else, the floating messages too.
constexpr int PANEL_DEPTH = 1650;
constexpr int CAPTURE_DELAY = 300;
constexpr int TOAST_DURATION = 3;

TableCache sharePrizes{"select * from client_zr_base_shareprize where restype = ? and resid = ?"};

/// FNV-1a, which unlike the standard hash is the same in every run.
int32_t hashOf(std::string_view text) {
    uint32_t hash = 2166136261u;
    // The cast matters where char is signed: byte 0xE4 would otherwise widen to 0xFFFFFFE4 and
    // disturb the upper bits too.
    for (const char each : text) hash = (hash ^ static_cast<uint8_t>(each)) * 16777619u;
    return static_cast<int32_t>(hash);
}

// The address is hashed into the name, so a changed address looks for a file of its own instead of
// finding the old code. The hash is signed, so the name may contain a minus.
std::string qRCodeLocalPath() {
    return formatText("{0}/QR-Code{1}.png", Device::persistentDataPath(), hashOf(WebParam::shareAppQRCodeImageURL));
}

/// A full disk or a missing permission is logged, and gives false.
bool tryWrite(const std::string& path, std::string_view content) {
    try {
        files::write(path, content);
        return true;
    } catch (const Error& error) {
        logError("{}", error.what());
        return false;
    }
}

// Bytes that are no image are logged and give nullopt, which callers treat as having no picture.
std::optional<Image> tryDecode(std::string_view bytes, std::string_view name) {
    try {
        return Image::decode(bytes, name);
    } catch (const Error& error) {
        logWarning("{}", error.what());
        return std::nullopt;
    }
}

void saveIcon(LoadTask& task) {
    // A load that yields no content writes nothing.
    if (const auto png = task.getText()) tryWrite(formatText("{0}/shareIcon.png", Device::persistentDataPath()), *png);
}

}  // namespace

Ref<Row> SharePrizeUtils::GetSharePrizeData(int restype, int resid) {
    return sharePrizes.row(restype, resid);
}

void SharePanel::Show(SHARE_TYPE type, int id) {
    instance()->serverID = id;
    instance()->Open(type);
}

void SharePanel::init() {
    parentLayer = GAME_UILAYER::GameMessageUI;
    LoadMgr::instance->LoadResource("uitexture/share/icon", LoadType::TEXTURE, &saveIcon);
}

void SharePanel::onUIReady() {
    fields_ = bindFields<SharePanelFields>(displayObject);
    fields_->btnSave->onClick.connect(this, &SharePanel::save);
    PointerListener::of(fields_->maskbg)->onClick.connect(this, &SharePanel::Close);
}

void SharePanel::onOpened() {
    shareType_ = data.as<SHARE_TYPE>();
    const bool isCard = shareType_ == SHARE_TYPE::PLAYER_INFO;
    fields_->panel->setDepth(PANEL_DEPTH);
    fields_->previewPart->setActive(false);
    // Only a phone has an album to save to.
    fields_->btnSave->node()->setActive(Device::platform() == Platform::Android);
    // Outside the card the mask stays off until the picture is taken, or it would be in it;
    // capture turns it on.
    fields_->maskbg->setActive(isCard);
    fields_->playerInfoPart->setActive(isCard);
    if (isCard) return showPlayerCard();
    screenshotMode(true);
    prepareCapture();
}

void SharePanel::showPlayerCard() {
    fields_->txtName->setText(GameMain::playerInfo->name);
    fields_->txtInfo->setText(formatText("LV.{0}", GameMain::playerInfo->level()));
    fields_->txtServer->setText(WebParam::serverInfo.serverName);
    // The capture hangs on the texture's arrival, as a picture taken earlier could show an empty
    // card.
    showTexture(*fields_->texCard, "share/fx_tp", TEXTURE_TYPE::NORMAL, whileOpen(&SharePanel::prepareCapture));
}

void SharePanel::prepareCapture() {
    isCapturing_ = true;
    GameMain::GameMessageUI->setActive(false);
    setQRCode();
    // The wait lets the hidden layer and the new code reach the screen. It does not depend on the
    // download: a QR code that arrives later is missing from this picture, but is stored for the
    // next.
    after(CAPTURE_DELAY, &SharePanel::capture);
}

void SharePanel::setQRCode() {
    fields_->texQRCode->node()->setActive(true);
    const std::string path = qRCodeLocalPath();
    // A stored file that does not decode counts as absent, so the code is downloaded again and the
    // file written anew.
    if (const auto stored = files::exists(path) ? tryDecode(files::readText(path), path) : std::nullopt) {
        return fields_->texQRCode->setMainTexture(Texture::fromImage(*stored));
    }
    if (WebParam::shareAppQRCodeImageURL.empty()) return;
    D::L(formatText("开始下载网络图片，地址为{0}", WebParam::shareAppQRCodeImageURL));
    GameMain::http->post(WebParam::shareAppQRCodeImageURL, {this, &SharePanel::onQRCodeLoaded});
}

void SharePanel::onQRCodeLoaded(const std::string& reply) {
    const auto code = tryDecode(reply, "the QR code");
    // A bad reply leaves both the file and the texture as they were.
    if (!code) return;
    // Encoded afresh, so the file is a PNG whatever format the server sent. If writing fails, the
    // code is still shown.
    tryWrite(qRCodeLocalPath(), code->encodePng());
    fields_->texQRCode->setMainTexture(Texture::fromImage(*code));
}

Image SharePanel::takePicture() const {
    const Image screen = Renderer::capture();
    if (shareType_ != SHARE_TYPE::PLAYER_INFO) return screen;
    const glm::ivec2 whole{screen.width, screen.height};
    // The card's size in UI units becomes pixels, held to the screen so that the crop stays inside
    // it. A card of 800x600 at scale 1.5 is 1200x900; on a 1920x1080 screen its corner is (360,
    // 90), which takes the card to be centred.
    const glm::ivec2 size = glm::min(glm::ivec2(Vec2(fields_->texCard->size()) * GameConfig::REAL_UI_SCALE), whole);
    const glm::ivec2 corner = (whole - size) / 2;
    return screen.crop(corner.x, corner.y, size.x, size.y);
}

void SharePanel::capture() {
    const Image picture = takePicture();
    // The picture is already in memory, so the message layer can return before the slower encoding
    // and writing.
    endCapture();
    imgBytes_ = picture.encodePng();
    tryWrite(formatText("{0}/ScreenShot.png", Device::persistentDataPath()), imgBytes_);

    const Vec2 size(picture.width, picture.height);
    const Vec2 fit = Vec2(fields_->previewRoom->size()) / size;
    // The smaller ratio keeps the whole picture in the room with its proportions: 1920x1080 in
    // 960x600 gives 0.5 and 0.56, so the preview is 960x540.
    fields_->texPreview->setSize(size * std::min(fit.x, fit.y));
    fields_->texPreview->setMainTexture(Texture::fromImage(picture));
    // The card and the code are part of the picture now, and would otherwise stand beside the
    // preview.
    fields_->playerInfoPart->setActive(false);
    fields_->texQRCode->node()->setActive(false);
    fields_->maskbg->setActive(true);
    fields_->previewPart->setActive(true);
    if (shareType_ == SHARE_TYPE::ACTIVITY_PREVIEW) GameMain::RootUIActor->setActive(false);
}

void SharePanel::endCapture() {
    // The flag is cleared as it is read, so the layer is brought back once per capture.
    if (std::exchange(isCapturing_, false)) GameMain::GameMessageUI->setActive(true);
    if (shareType_ == SHARE_TYPE::ACTIVITY_PREVIEW) screenshotMode(false);
}

void SharePanel::save() {
    // Before the capture there are no bytes, and a tap does nothing.
    if (Device::platform() != Platform::Android || imgBytes_.empty()) return;
    // The time goes down to the second, so two saves within one second share a name.
    const std::string path = formatText("{0}/ScreenShot{1}.png", photoFolder, DateTime::now().format("yyyyMMddHHmmss"));
    const bool isSaved = tryWrite(path, imgBytes_);
    QvAndroidPlugin::MakeAndroidToast(isSaved ? "截图已保存至相册" + path : "截图保存失败", TOAST_DURATION);
}

void SharePanel::onClosed() {
    // Closed during the wait, the panel has not reached capture, and the message layer would stay
    // hidden.
    if (isCapturing_) endCapture();
    // Emptied so that the next opening cannot save this picture before it has taken its own.
    imgBytes_.clear();
    fields_->texPreview->setMainTexture(nullptr);
    GameMain::RootUIActor->setActive(true);
}

}  // namespace jade
