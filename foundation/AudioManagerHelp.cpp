/*
 * Looks up the AudioManager on every click, so buttons hold no reference.
 */
#include "foundation/AudioManagerHelp.h"

#include "foundation/AudioManager.h"

void AudioManagerHelp::PlayOneShotCommonBtnClick() {
    if (AudioManager* manager = AudioManager::Instance()) manager->PlayOneShotCommonBtnClick();
}
