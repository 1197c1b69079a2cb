// The doll's snapshots: a camera renders the doll on its background into an off-screen target for
// one frame, and the pixels come back as a picture.
#include <spdlog/spdlog.h>

#include "doll/CharacterController.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/RenderTarget.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "foundation/GamePorts.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

namespace SimpleDoll {

namespace {

// Null means there is no renderer or a side is zero or negative; both snapshot methods turn it
// into the fail callback.
std::shared_ptr<engine::RenderTarget> NewTarget(int width, int height) {
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!renderer || width <= 0 || height <= 0)
        return nullptr;
    return engine::RenderTarget::Create(renderer->Sdl(), width, height);
}

// Failure callbacks are optional, and calling an empty std::function would throw.
void Fail(const std::function<void()>& fail) {
    if (fail)
        fail();
}

}  // namespace

// Runs at the start of a capture, so the picture shows the stage background as it is at that
// moment; without the image or the port the old sprite stays.
void CharacterController::SetBgToShoot() {
    if (const auto& background = Ports().stageBackground; _bgImg && background)
        _bgImg->sprite = background();
}

void CharacterController::ScreenShoot(PictureCallback successCallBack, std::function<void()> failCallBack) {
    auto target = NewTarget(ARCHIVE_SNAPSHOT_SIZE, ARCHIVE_SNAPSHOT_SIZE);
    if (!target) {
        Fail(failCallBack);
        return;
    }
    // The background canvas draws for the square camera during this capture, then goes back.
    std::function<void()> restore;
    // If either is missing, restore stays empty, which the routine accepts. A missing camera is
    // reported as a failure there, not here.
    if (_bgCanvas && _cameraScreenShootAva) {
        // The current camera is copied into the closure before the canvas is switched below. The
        // canvas is held by Ref because a frame passes before this runs.
        restore = [canvas = engine::Ref<ui::Canvas>(_bgCanvas), previous = _bgCanvas->camera] {
            if (canvas)
                canvas->camera = previous;
        };
        _bgCanvas->camera = _cameraScreenShootAva;
    }
    StartRoutine(ScreenShootProcessVer3(std::move(target), _cameraScreenShootAva, std::move(successCallBack),
                                        std::move(restore), std::move(failCallBack)));
}

void CharacterController::ScreenShootFullBody(PictureCallback successCallBack,
                                              std::function<void()> failCallBack) {
    if (!_cameraScreenShootFull || !_bgCanvas || !Ports().canvasSize) {
        Fail(failCallBack);
        return;
    }
    // The clone is built on the first full body snapshot only, so later changes to the template
    // camera do not reach it. It stays disabled between captures and draws nothing then.
    if (!_cameraClone) {
        // A copy of the template camera, kept for later snapshots.
        engine::Node& templateNode = _cameraScreenShootFull->GetNode();
        engine::Node* node = GetScene().CreateNode(templateNode.Name() + " (clone)", templateNode.Parent());
        node->SetLocalPosition(templateNode.LocalPosition());
        node->SetLayer(templateNode.Layer());
        _cameraClone = node->AddComponent<engine::Camera>();
        _cameraClone->orthographicSize = _cameraScreenShootFull->orthographicSize;
        _cameraClone->depth = _cameraScreenShootFull->depth;
        _cameraClone->cullingMask = _cameraScreenShootFull->cullingMask;
        _cameraClone->clearFlags = _cameraScreenShootFull->clearFlags;
        _cameraClone->backgroundColor = _cameraScreenShootFull->backgroundColor;
        _cameraClone->SetEnabled(false);
    }
    // From here on each way out has to run restore, either directly when there is no target or
    // through the routine's end callback.
    _bgCanvas->camera = _cameraClone;
    const engine::Vec2 size = Ports().canvasSize();
    // Fractions are cut off: 1080.7 becomes 1080, and a side below 1 becomes 0, which NewTarget
    // refuses.
    auto target = NewTarget(static_cast<int>(size.x), static_cast<int>(size.y));
    auto restore = [canvas = engine::Ref<ui::Canvas>(_bgCanvas), camera = _cameraScreenShootFull] {
        if (canvas)
            canvas->camera = camera;
    };
    if (!target) {
        restore();
        Fail(failCallBack);
        return;
    }
    StartRoutine(ScreenShootProcessVer3(std::move(target), _cameraClone, std::move(successCallBack), restore,
                                        std::move(failCallBack)));
}

// Shared by both snapshot methods. The arguments are taken by value so that they live in the
// coroutine across the wait. The success or fail callback comes first and endCallBack last, so the
// canvas still has the snapshot camera while the former runs.
engine::Routine CharacterController::ScreenShootProcessVer3(std::shared_ptr<engine::RenderTarget> rTex,
                                                            engine::Camera* camera,
                                                            PictureCallback successCallBack,
                                                            std::function<void()> endCallBack,
                                                            std::function<void()> fallCallBack) {
    auto end = [&] {
        if (endCallBack)
            endCallBack();
    };
    if (!rTex || !camera) {
        if (camera)
            camera->SetEnabled(false);
        Fail(fallCallBack);
        end();
        co_return;
    }
    // The camera may be destroyed during the wait, so the raw pointer is not used after it.
    engine::Ref<engine::Camera> cameraRef(camera);
    SetBgToShoot();
    camera->SetEnabled(true);
    camera->target = rTex.get();
    co_await engine::WaitEndOfFrame();  // the camera has drawn the doll and its background into the target

    engine::Camera* cam = cameraRef.Get();
    engine::Picture picture{rTex->Width(), rTex->Height(), {}};
    // Pixels are read even if the camera has gone, since the routine itself owns the target.
    const bool read = rTex->ReadPixelsRGB24(picture.rgb);
    if (cam) {
        // The camera holds a plain pointer to the target, so it must let go before the reset below
        // frees it.
        cam->target = nullptr;
        cam->SetEnabled(false);
    }
    rTex.reset();  // released whatever happened
    // Three bytes per pixel: a 100x50 picture must hold 15000. The cast comes first so that the
    // product is computed in size_t and not in int.
    if (read && picture.rgb.size() == static_cast<size_t>(picture.width) * picture.height * 3) {
        if (successCallBack)
            successCallBack(std::move(picture));
    } else {
        spdlog::error("doll snapshot: the {}x{} target could not be read back", picture.width,
                      picture.height);
        Fail(fallCallBack);
    }
    end();
}

}  // namespace SimpleDoll
