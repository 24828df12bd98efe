/*
 * Hands out the template references of four dialogs, which are plain strings filled in through the
 * fields registered in Describe. The getters return references into this object, so a caller that
 * may outlive it has to copy the string.
 */
#pragma once

#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {

class UiTemplateLookupService : public DataAsset, public IUiTemplateLookupService {
public:
    // A further dialog needs a member, an entry here and a getter. Without the entry its string is
    // not registered and its getter returns the empty default.
    static void Describe(Type<UiTemplateLookupService>& type) {
        type.Field("_levelUpStickerSelectionDialogTemplateRef",
                   &UiTemplateLookupService::_levelUpStickerSelectionDialogTemplateRef)
            .Field("_questRewardDialogTemplateRef", &UiTemplateLookupService::_questRewardDialogTemplateRef)
            .Field("_rankingDialogTemplateRef", &UiTemplateLookupService::_rankingDialogTemplateRef)
            .Field("_journalDialogTemplateRef", &UiTemplateLookupService::_journalDialogTemplateRef);
    }

    const std::string& LevelUpStickerSelectionDialogTemplateRef() const override {
        return _levelUpStickerSelectionDialogTemplateRef;
    }
    const std::string& QuestRewardDialogTemplateRef() const override { return _questRewardDialogTemplateRef; }
    const std::string& RankingDialogTemplateRef() const override { return _rankingDialogTemplateRef; }
    const std::string& JournalDialogTemplateRef() const override { return _journalDialogTemplateRef; }

private:
    std::string _levelUpStickerSelectionDialogTemplateRef;
    std::string _questRewardDialogTemplateRef;
    std::string _rankingDialogTemplateRef;
    std::string _journalDialogTemplateRef;
};

}  // namespace VEK::Pelora
