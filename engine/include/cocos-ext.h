#ifndef ENGINE_COCOS_EXT_H
#define ENGINE_COCOS_EXT_H

// Umbrella header of the engine extensions (cocos2d::extension, cocos2d::ui, CSJson).

#include "cocos2d.h"

#include "CSJsonReader.h"
#include "CSJsonValue.h"

#include "CCScale9Sprite.h"

#include "CCArrayForObjectSorting.h"
#include "CCScrollView.h"
#include "CCTableView.h"
#include "CCTableViewCell.h"

#include "CCArmature.h"
#include "CCArmatureAnimation.h"
#include "CCArmatureDataManager.h"
#include "CCBone.h"
#include "CCDatas.h"

#include "UIWidget.h"
#include "UILayout.h"
#include "UIButton.h"
#include "UICheckBox.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "UILoadingBar.h"
#include "UIPageView.h"
#include "UITextField.h"
#include "UITouchGroup.h"
#include "UIHelper.h"

#include "GUIReader.h"
#include "WidgetPropertiesReader.h"
#include "UIActionManager.h"
#include "UIActionObject.h"

#endif
