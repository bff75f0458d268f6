// The effect line of every perk, by attribute and in perk list order: the name as
// this table words it, "：", and the effect, successive ranks' values joined by "/".
#include "effects/effect_table.h"

namespace effects {
namespace {

constexpr std::string_view kStrengthLines[] = {
    "角斗士：现在你的单手近战武器造成伤害+10/15/20%的伤害",
    "旅行药店：TODO",  // max rank 3
    "铁拳：TODO",  // max rank 3
    "重击者：TODO",  // max rank 3
    "仓鼠：TODO",  // max rank 3
    "霰弹枪手：TODO",  // max rank 3
    "破坏者：TODO",  // max rank 2
    "体格健壮：TODO",  // max rank 2
    "《蛮人古古那》：TODO",  // max rank 3
    "武术家：TODO",  // max rank 3
    "散弹：TODO",  // max rank 3
    "专家级角斗士：TODO",  // max rank 3
    "阻攻手：TODO",  // max rank 3
    "子弹带：TODO",  // max rank 2
    "专家级霰弹枪手：TODO",  // max rank 3
    "专家级重击者：TODO",  // max rank 3
    "强背：增加10/20/30/40负重",
    "内置电池：TODO",  // max rank 3
    "重枪手：TODO",  // max rank 3
    "军械快车：TODO",  // max rank 3
    "完全充电：TODO",  // max rank 2
    "门牙：TODO",  // max rank 3
    "携带武器：TODO",  // max rank 3
    "重新装弹：TODO",  // max rank 3
    "子弹护盾：TODO",  // max rank 3
    "专家级重枪手：TODO",  // max rank 3
    "天堂路：TODO",  // max rank 3
    "大师级角斗士：TODO",  // max rank 3
    "大师级霰弹枪手：TODO",  // max rank 3
    "大师级重击者：TODO",  // max rank 3
    "大师重枪手：TODO",  // max rank 3
};

constexpr std::string_view kPerceptionLines[] = {
    "集中火力：TODO",  // max rank 3
    "屠夫之赐：TODO",  // max rank 3
    "园艺高手：TODO",  // max rank 1
    "开锁：TODO",  // max rank 1
    "百发百中：TODO",  // max rank 3
    "步枪手：TODO",  // max rank 3
    "双向飞碟射击：TODO",  // max rank 3
    "杂志收藏家：TODO",  // max rank 1
    "杀虫剂：TODO",  // max rank 3
    "突击队：TODO",  // max rank 3
    "感知娃娃：TODO",  // max rank 1
    "地面进攻：TODO",  // max rank 3
    "专家级开锁：TODO",  // max rank 1
    "专家级步枪手：TODO",  // max rank 3
    "寻宝高手：TODO",  // max rank 1
    "夜猫子：在下午6:00到早上6:00之间增加1/2/3力量和1/2/3感知",
    "专家级突击队员：TODO",  // max rank 3
    "觉察力：你可以在VAST中查看目标的伤害抗性信息",
    "狙击手：TODO",  // max rank 3
    "坦克杀手：TODO",  // max rank 3
    "折射镜：TODO",  // max rank 4
    "发光视线：TODO",  // max rank 3
    "投弹手：TODO",  // max rank 2
    "远射：TODO",  // max rank 3
    "小心手雷：TODO",  // max rank 3
    "大师级开锁：TODO",  // max rank 1
    "大师级步枪手：TODO",  // max rank 3
    "大师级突击队员：TODO",  // max rank 3
    "夜行动物：在下午6:00到早上6:00之间潜行时获得夜视功能",
};

constexpr std::string_view kEnduranceLines[] = {
    "铜肠铁胃：TODO",  // max rank 3
    "单峰骆驼：TODO",  // max rank 3
    "百毒不侵：TODO",  // max rank 3
    "慢速代谢剂：TODO",  // max rank 3
    "解渴饮品：TODO",  // max rank 3
    "乖乖狗：TODO",  // max rank 1
    "环境抗性：TODO",  // max rank 3
    "修复水力发电设施：TODO",  // max rank 2
    "精神百倍：TODO",  // max rank 2
    "可乐爱好者：TODO",  // max rank 2
    "食人族：TODO",  // max rank 3
    "接种疫苗：TODO",  // max rank 3
    "克服口腹之欲：TODO",  // max rank 2
    "家里蹲：TODO",  // max rank 2
    "超合金骨骼：TODO",  // max rank 3
    "太阳能充电：在上午6:00到下午6:00之间获得+1/2/3的力量与耐力",
    "嗜药恶魔：TODO",  // max rank 3
    "水男孩/水女孩：TODO",  // max rank 1
    "防火服：TODO",  // max rank 3
    "铁甲衣：TODO",  // max rank 5
    "夜间坚韧：在下午6:00到早上6:00之间获得+20/40最大生命值",
    "亡魂：TODO",  // max rank 2
    "辐射抗性：TODO",  // max rank 4
    "尸鬼体质：TODO",  // max rank 3
    "乐辐派：TODO",  // max rank 1
    "品酒家：你没有机会对酒精上瘾",
    "彻夜不眠：TODO",  // max rank 3
    "药物抗性：TODO",  // max rank 2
    "古铜色皮肤：在早上6:00到下午6:00之间缓慢/快速恢复辐射损伤",
    "光合作用：在早上6:00到下午6:00之间缓慢/快速恢复生命值",
    "赋命者：最大生命值增加15/30/45",
};

constexpr std::string_view kCharismaLines[] = {
    "激励：TODO",  // max rank 3
    "欢乐露营者：TODO",  // max rank 2
    "独行侠：单独冒险时，所受的伤害减少10/15/20%同时行动点的恢复速度增加10/20/30%",
    "保镖：除了你自己之外，每位队友将使你获得6/8/10/12点伤害&能量抗性（最多18/24/30/36）",
    "苛刻的交易：TODO",  // max rank 3
    "E.M.T.：TODO",  // max rank 3
    "吸血生物：TODO",  // max rank 2
    "充满魅力：除你以外的每一位队友为你提供1/2魅力",
    "军医：现在治疗针和消辐宁的药效变得更快了",
    "逍遥自在：TODO",  // max rank 2
    "注射器：TODO",  // max rank 3
    "团队医护兵：TODO",  // max rank 3
    "蒙古大夫：TODO",  // max rank 1
    "派对男/女孩：酒精的影响变为两倍/三倍",
    "旅行社：TODO",  // max rank 1
    "治愈之手：TODO",  // max rank 1
    "动物之友：TODO",  // max rank 3
    "过分慷慨：TODO",  // max rank 2
    "防疫：TODO",  // max rank 2
    "精神治疗师：TODO",  // max rank 3
    "小队机动：TODO",  // max rank 2
    "慈善家：TODO",  // max rank 3
    "抑制器：TODO",  // max rank 3
    "奇怪的数字：TODO",  // max rank 1
    "辐射海绵：TODO",  // max rank 3
    "新鲜伤口：TODO",  // max rank 3
    "友善之火：TODO",  // max rank 3
    "废土低语者：TODO",  // max rank 3
};

constexpr std::string_view kIntelligenceLines[] = {
    "急救箱：TODO",  // max rank 3
    "骇客：TODO",  // max rank 1
    "专业水管工：TODO",  // max rank 3
    "药剂师：TODO",  // max rank 3
    "临时武士：TODO",  // max rank 5
    "破坏专家：TODO",  // max rank 5
    "枪械师：TODO",  // max rank 5
    "拆解专家：TODO",  // max rank 1
    "装甲商：TODO",  // max rank 3
    "承包商：TODO",  // max rank 3
    "会造成核分裂：TODO",  // max rank 2
    "专家级骇客：TODO",  // max rank 1
    "修补匠：TODO",  // max rank 3
    "专家级核分裂：TODO",  // max rank 2
    "化学家：TODO",  // max rank 1
    "稳定：TODO",  // max rank 3
    "大师级骇客：TODO",  // max rank 1
    "武器工匠：TODO",  // max rank 3
    "大师级核分裂：TODO",  // max rank 2
    "额外电源：TODO",  // max rank 3
    "书呆子的愤怒：TODO",  // max rank 3
    "机器人专家：TODO",  // max rank 3
    "便携式电源：TODO",  // max rank 3
    "高级用户：TODO",  // max rank 3
};

constexpr std::string_view kAgilityLines[] = {
    "行动派男/女孩：TODO",  // max rank 3
    "荒野求生：TODO",  // max rank 3
    "持枪飞奔者：TODO",  // max rank 2
    "移动标靶：TODO",  // max rank 3
    "双枪侠：TODO",  // max rank 3
    "通径徒步旅行者：TODO",  // max rank 3
    "决死冲锋：TODO",  // max rank 2
    "轻装：TODO",  // max rank 3
    "游击队员：TODO",  // max rank 3
    "马拉松运动员：TODO",  // max rank 3
    "忍者：TODO",  // max rank 3
    "闪避：TODO",  // max rank 3
    "叛离现代：TODO",  // max rank 3
    "潜行：TODO",  // max rank 3
    "保卫家园：TODO",  // max rank 3
    "专家级枪手：TODO",  // max rank 3
    "专家级游击队：TODO",  // max rank 3
    "秘密特工：TODO",  // max rank 3
    "强制执行：TODO",  // max rank 3
    "山羊腿：TODO",  // max rank 2
    "弹药：TODO",  // max rank 2
    "逃脱大师：TODO",  // max rank 1
    "夜魔：TODO",  // max rank 3
    "白骑士：TODO",  // max rank 3
    "大师级枪手：TODO",  // max rank 3
    "大师级游击队员：TODO",  // max rank 3
    "腾挪躲闪：TODO",  // max rank 3
    "密探：TODO",  // max rank 3
    "肾上腺素：TODO",  // max rank 5
    "枪斗术：TODO",  // max rank 3
    "回避话题：TODO",  // max rank 3
};

constexpr std::string_view kLuckLines[] = {
    "制药公司：TODO",  // max rank 3
    "搜刮者：TODO",  // max rank 3
    "走运：TODO",  // max rank 3
    "罐头能行！：TODO",  // max rank 3
    "盐巴保鲜：TODO",  // max rank 3
    "垃圾盾：TODO",  // max rank 3
    "神秘的肉：TODO",  // max rank 3
    "幸运签：TODO",  // max rank 3
    "瓶盖收集者：TODO",  // max rank 3
    "土拨鼠：TODO",  // max rank 1
    "博物馆长：TODO",  // max rank 1
    "精神病患者：TODO",  // max rank 3
    "保姆：TODO",  // max rank 1
    "时来运转：TODO",  // max rank 3
    "神秘的陌生人：TODO",  // max rank 3
    "笑到最后：TODO",  // max rank 1
    "幸运四叶草：TODO",  // max rank 1
    "刻板基因：TODO",  // max rank 2
    "一支枪军：TODO",  // max rank 3
    "变态杀人狂：TODO",  // max rank 3
    "风暴追逐者：TODO",  // max rank 2
    "酷刑：TODO",  // max rank 3
    "跳弹：TODO",  // max rank 3
    "快速装弹：TODO",  // max rank 3
    "血肉横飞：TODO",  // max rank 3
    "精打细算：TODO",  // max rank 3
    "阶级狂热者：TODO",  // max rank 3
    "强化暴击：TODO",  // max rank 3
    "神秘的救世主：TODO",  // max rank 3
    "顶呱呱：TODO",  // max rank 3
};

}  // namespace

const std::array<std::span<const std::string_view>, catalog::kAttributeCount> kPerkEffectLines = {
    kStrengthLines,
    kPerceptionLines,
    kEnduranceLines,
    kCharismaLines,
    kIntelligenceLines,
    kAgilityLines,
    kLuckLines,
};

}  // namespace effects
